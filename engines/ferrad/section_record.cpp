#include "engines/ferrad/section_record.h"

namespace engines::ferrad {

SectionRecord make_record(const SectionParameters& params) {
    SectionRecord record;
    record.params = params;
    record.r = params.r;
    return record;
}

}  // namespace engines::ferrad
