#pragma once
// Runs Ferrad's computation of one welded, tube or built-up section in memory (the fixture
// catalogues at hand for the shapes made of rolled profiles) and gives the record back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engines/ferrad/shapes.h"
#include "engines/ferrad/tests/ferrad_fixture.h"

namespace engines::ferrad::testing {

struct Computed {
    SectionRecord record;
    std::string status;
    const SectionProperties& props() const { return record.state.properties; }
    const SectionState& state() const { return record.state; }
    int flag(int number) const { return record.state.flags(number); }
};

inline SectionParameters built_up(int code) {
    SectionParameters p;
    p.kind = kBuiltUp;
    p.welded_code = code;
    return p;
}

// A built-up shape made of catalogue profile `record` of `family`.
inline SectionParameters built_up_of_profile(int code, int family, int record) {
    SectionParameters p = built_up(code);
    p.rolled_family = (code % 20 == 15 || code % 20 == 9) ? 1 : 2;
    p.catalogue_family = family;
    p.record = record;
    return p;
}

inline Computed compute(const SectionParameters& params) {
    FerradFolder folder;
    EngineRun run(folder.path(), Engine::Ferrad);
    Computed c{make_record(params), {}};
    compute_section(run, c.record);
    c.status = run.status().status;
    return c;
}

// The value of a computed property; a property left not computed fails the test.
inline double value(const std::optional<double>& v) {
    EXPECT_TRUE(v.has_value());
    return v.value_or(kNotComputed);
}

}  // namespace engines::ferrad::testing
