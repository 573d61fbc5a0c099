#pragma once

// CTest lists each value-parameterised case by its name: a suite names its cases itself, readably and
// the same in every build. A case left to its index, or to CTest's print of its parameter (raw bytes and
// pointers), gets another name with every build, and `ctest -R` or --rerun-failed lists go stale.
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <string>
#include <string_view>

// A case name made of a text: its letters and digits, every other run of characters one "_".
inline std::string caseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// False, after naming each one on the standard error, when a value-parameterised case has no name of its
// own (gtest numbers a suite's cases when it has no name generator).
inline bool everyValueCaseNamed() {
    bool named = true;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(t);
            if (!info.value_param()) continue;
            const std::string name = info.name();
            const std::string own = name.substr(name.rfind('/') + 1);
            if (own.find_first_not_of("0123456789") != std::string::npos) continue;
            std::cerr << suite.name() << '.' << name
                      << " has no name of its own: give its INSTANTIATE_TEST_SUITE_P a name generator.\n";
            named = false;
        }
    }
    return named;
}
