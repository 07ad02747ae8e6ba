/*
 * Wraps a JSON value with its path and file name, so every check can throw a FluidError naming
 * both. Indexing by key or position extends the child's path. number, positive and exponent add
 * checks on top of the JSON conversion. numbers and exponents read arrays element by element
 * through the same checks.
 */
#include "fluids/FileField.h"

#include "fluids/FluidError.h"
#include "fluids/InputChecks.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace fluids {

FileField::FileField(const nlohmann::json& value, std::string file, std::string name)
    : m_value(value), m_file(std::move(file)), m_name(std::move(name))
{
}

FileField FileField::operator[](const char* key) const
{
    // A key at the top level starts the name; below it keys are joined with a dot, so key "b"
    // under "a" becomes "a.b".
    return FileField(m_value.at(key), m_file, m_name.empty() ? std::string(key) : m_name + "." + key);
}

FileField FileField::operator[](size_t index) const
{
    return FileField(m_value.at(index), m_file, m_name + "[" + std::to_string(index) + "]");
}

bool FileField::contains(const char* key) const
{
    return m_value.contains(key);
}

void FileField::refuse(const std::string& problem) const
{
    // the field first: a long folder name may not fit into the caller's text buffer
    throw FluidError(FluidStatus::FileUnreadable, m_name + " " + problem + " in " + m_file);
}

std::string FileField::text() const
{
    // A value of the wrong JSON type throws the library's own type error here, not a FluidError.
    return m_value.get<std::string>();
}

double FileField::number() const
{
    const double v = m_value.get<double>();
    if (!std::isfinite(v))
        refuse("is not a finite number");
    return v;
}

double FileField::positive() const
{
    const double v = number();
    if (!(v > 0))
        refuse("is " + fluids::number(v) + ", not positive");
    return v;
}

int FileField::exponent(int maxExponent) const
{
    const double v = number();
    // 2.0 is accepted as 2; 2.5, -1 or maxExponent + 1 are refused.
    if (!(v >= 0 && v <= maxExponent && v == std::floor(v)))
        refuse("is " + fluids::number(v) + ", not a whole number from 0 to " + std::to_string(maxExponent));
    return int(v);
}

void FileField::requireList(size_t count) const
{
    if (!m_value.is_array())
        refuse("is not a list of numbers");
    // A count of 0 accepts a list of any length.
    if (count > 0 && m_value.size() != count)
        refuse("holds " + std::to_string(m_value.size()) + " numbers where the term has " + std::to_string(count));
}

std::vector<double> FileField::numbers(size_t count) const
{
    requireList(count);
    std::vector<double> values;
    values.reserve(m_value.size());
    for (size_t i = 0; i < m_value.size(); ++i)
        values.push_back((*this)[i].number());
    return values;
}

std::vector<int> FileField::exponents(size_t count, int maxExponent) const
{
    requireList(count);
    std::vector<int> values;
    values.reserve(m_value.size());
    for (size_t i = 0; i < m_value.size(); ++i)
        values.push_back((*this)[i].exponent(maxExponent));
    return values;
}

} // namespace fluids
