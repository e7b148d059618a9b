/*
 * Joins a fixture name onto the pictures subfolder of HTMLBTNS_FIXTURES_DIR and reads that file's
 * whole content, in binary mode, into a byte vector.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace htmlbtns::testing {

inline std::string FixturePath(const std::string& name)
{
    return std::string(HTMLBTNS_FIXTURES_DIR) + "/pictures/" + name;
}

inline std::vector<std::uint8_t> FixtureBytes(const std::string& name)
{
    std::ifstream file(FixturePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace htmlbtns::testing
