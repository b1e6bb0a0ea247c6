#pragma once
// The programs the catalogue builds, as a table of test cases.
#include "catalogue.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testkit {

inline std::vector<std::string> builtPrograms()
{
    std::vector<std::string> out;
    for (const auto &e : deliverables::catalogue())
        if (e.start) out.emplace_back(e.name);
    return out;
}

// Test names take letters, digits and underscores only.
inline std::string programCaseName(const testing::TestParamInfo<std::string> &p)
{
    std::string n = p.param;
    for (char &c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

} // namespace testkit
