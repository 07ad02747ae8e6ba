// Fuzz mode only: a mutator that changes the numbers of a valid fluid or mixture file rather
// than its bytes. Raw byte changes mostly end in parse errors; a changed coefficient, limit
// or exponent reaches the equations, where the faults are.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

void collectNumbers(nlohmann::json& j, std::vector<nlohmann::json*>& numbers)
{
    if (j.is_number())
        numbers.push_back(&j);
    else if (j.is_structured())
        for (auto& child : j)
            collectNumbers(child, numbers);
}

double changed(double v, std::minstd_rand& random)
{
    const double specials[] = {0, -0.0, 1, -1, 0.5, 16, 17, 20, 1e-300, 1e300, -1e300, std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()};
    switch (random() % 6) {
    case 0: return specials[random() % std::size(specials)];
    case 1: return -v;
    case 2: return v * (1 + (double(random() % 2001) - 1000) * 1e-4); // a small change
    case 3: return v * std::ldexp(1.0, int(random() % 41) - 20);
    case 4: return v + double(int(random() % 7) - 3);
    default: return std::floor(v) + 0.5;
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded() || random() % 8 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::vector<nlohmann::json*> numbers;
    collectNumbers(j, numbers);
    if (numbers.empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    const int changes = 1 + int(random() % 3);
    for (int i = 0; i < changes; ++i) {
        nlohmann::json& n = *numbers[random() % numbers.size()];
        n = changed(n.get<double>(), random);
    }
    // an array cut short now and then: lengths that differ within one term
    if (random() % 4 == 0) {
        nlohmann::json* parent = nullptr;
        std::vector<nlohmann::json*> arrays;
        std::function<void(nlohmann::json&)> collectArrays = [&](nlohmann::json& node) {
            if (node.is_array() && !node.empty())
                arrays.push_back(&node);
            if (node.is_structured())
                for (auto& child : node)
                    collectArrays(child);
        };
        collectArrays(j);
        if (!arrays.empty()) {
            parent = arrays[random() % arrays.size()];
            parent->erase(parent->size() - 1);
        }
    }
    const std::string text = j.dump(1);
    if (text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
