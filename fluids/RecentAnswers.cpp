/*
 * Wraps a Fluid so that each saturation and flash routine keeps its last eight distinct questions
 * and hands back a stored answer when exactly the same inputs come again. Each call packs its
 * inputs into a Question. The routine's own Memory either finds an equal Question or asks the
 * wrapped fluid and stores the result in its next slot. Component count and molar masses pass
 * straight through.
 */
#include "fluids/RecentAnswers.h"

#include "fluids/FlashResult.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace fluids {

namespace {

// Two numbers, a flag and a composition, compared bit for bit: -0 is not 0 to a memory.
struct Question {
    std::array<std::uint64_t, 3> numbers{};
    Composition z{};
    int n = -1; // no question yet

    Question() = default;
    // Only the first min(size, capacity) fractions are kept and compared. Because n also takes
    // part in equality, the same fractions with a different component count never match, and the
    // default n of -1 keeps empty slots from matching.
    Question(double a, double b, int flag, std::span<const double> composition)
        : numbers{std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b), std::uint64_t(flag)},
          n(int(std::min(composition.size(), z.size())))
    {
        std::copy_n(composition.begin(), n, z.begin());
    }

    bool operator==(const Question& other) const
    {
        if (n != other.n || numbers != other.numbers)
            return false;
        for (int i = 0; i < n; ++i)
            if (std::bit_cast<std::uint64_t>(z[i]) != std::bit_cast<std::uint64_t>(other.z[i]))
                return false;
        return true;
    }
};

// A fixed ring of eight slots per routine in which a hit does not refresh its slot, so slots are
// replaced in turn regardless of use: the ninth new question overwrites slot 0.
template <class Answer>
class Memory {
public:
    template <class Ask>
    Answer recall(const Question& question, Ask ask)
    {
        for (const Entry& e : m_entries)
            if (e.question == question)
                return e.answer;
        // If ask() throws, nothing below runs: the slot keeps its previous question and answer and
        // m_next stays put, so a failed question is never stored.
        Entry& e = m_entries[m_next];
        e.answer = ask();
        e.question = question;
        m_next = (m_next + 1) % int(m_entries.size());
        return e.answer;
    }

private:
    struct Entry {
        Question question;
        Answer answer{};
    };
    std::array<Entry, 8> m_entries{};
    int m_next = 0;
};

class RememberingFluid : public Fluid {
public:
    explicit RememberingFluid(std::unique_ptr<Fluid> fluid) : m_fluid(std::move(fluid)) {}

    int componentCount() const override { return m_fluid->componentCount(); }
    double componentMolarMass(int i) const override { return m_fluid->componentMolarMass(i); }

    SaturationResult saturationAtT(double T, std::span<const double> z, SaturationKind kind) override
    {
        // A saturation has one input, so 0 fills the second number and the kind is the flag. Each
        // routine has its own Memory, so equal numbers asked of different routines never share an
        // answer.
        return m_saturationT.recall({T, 0, int(kind), z}, [&] { return m_fluid->saturationAtT(T, z, kind); });
    }
    SaturationResult saturationAtP(double p, std::span<const double> z, SaturationKind kind) override
    {
        return m_saturationP.recall({p, 0, int(kind), z}, [&] { return m_fluid->saturationAtP(p, z, kind); });
    }
    FlashResult flashTP(double T, double p, std::span<const double> z) override
    {
        return m_tp.recall({T, p, 0, z}, [&] { return m_fluid->flashTP(T, p, z); });
    }
    FlashResult flashPH(double p, double h, std::span<const double> z) override
    {
        return m_ph.recall({p, h, 0, z}, [&] { return m_fluid->flashPH(p, h, z); });
    }
    FlashResult flashPS(double p, double s, std::span<const double> z) override
    {
        return m_ps.recall({p, s, 0, z}, [&] { return m_fluid->flashPS(p, s, z); });
    }
    FlashResult flashTS(double T, double s, std::span<const double> z, bool lowerDensityRoot) override
    {
        return m_ts.recall({T, s, lowerDensityRoot ? 1 : 0, z}, [&] { return m_fluid->flashTS(T, s, z, lowerDensityRoot); });
    }

private:
    std::unique_ptr<Fluid> m_fluid;
    Memory<SaturationResult> m_saturationT, m_saturationP;
    Memory<FlashResult> m_tp, m_ph, m_ps, m_ts;
};

} // namespace

std::unique_ptr<Fluid> rememberRecentAnswers(std::unique_ptr<Fluid> fluid)
{
    return std::make_unique<RememberingFluid>(std::move(fluid));
}

} // namespace fluids
