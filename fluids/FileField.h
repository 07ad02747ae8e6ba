#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace fluids {

// A value of a fluid or mixture file together with the name of its field, so that whatever
// refuses a number can say which file and which field are damaged. Every number read through
// it is finite; the checks an equation of state needs are offered beside.
class FileField {
public:
    FileField(const nlohmann::json& value, std::string file, std::string name = {});

    FileField operator[](const char* key) const;
    FileField operator[](size_t index) const;
    bool contains(const char* key) const;
    const nlohmann::json& json() const { return m_value; }
    const std::string& name() const { return m_name; }

    std::string text() const;
    double number() const;
    double positive() const;
    // An exponent of a residual term: a whole number from 0 to maxExponent.
    int exponent(int maxExponent) const;
    // An array of numbers; with count > 0 it must hold exactly that many.
    std::vector<double> numbers(size_t count = 0) const;
    // An array of exponents, exactly count of them.
    std::vector<int> exponents(size_t count, int maxExponent) const;

    [[noreturn]] void refuse(const std::string& problem) const;

private:
    void requireList(size_t count) const;

    const nlohmann::json& m_value;
    std::string m_file;
    std::string m_name;
};

} // namespace fluids
