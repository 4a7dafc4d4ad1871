// Every section type of the type table has an outline the drawings know.
#include <gtest/gtest.h>

#include "app/core/section_types.h"
#include "app/drawing/sections.h"
#include "app/drawing/tests/program_folder.h"

namespace drawing {
namespace {

class EveryType : public testing::ProgramFolder {};

TEST_F(EveryType, HasAnOutline) {
    for (const core::TypPrzekroju& t : core::section_types()) {
        // Without catalogues or dimensions a drawing may stop with a reason, but never for a
        // code it does not know.
        EXPECT_TRUE(prepare_section(section_input(std::string(t.kod), {})).has_value()) << t.kod;
    }
    EXPECT_FALSE(prepare_section(section_input("xyzw", {})).has_value());
}

}  // namespace
}  // namespace drawing
