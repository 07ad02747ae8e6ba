/*
 * Fixed input for the export tests: four columns, a group row, and four compressor rows of
 * different status colours. The cells mix grouping, padding, blanks, "-", text and an exponent.
 * Three crafted compressors carry polynomials with recognisable coefficients, keyed so lookup()
 * finds the first three compressor rows. Tests read columns and rows directly, pass lookup() to
 * the polynomial export, and pick rows with only().
 */
#pragma once

#include "tests/support/CraftedCompressor.h"
#include "windows/common/export/ExportTable.h"

#include <QHash>

#include <memory>
#include <vector>

// A results list as the exports read it: a group row, compressor rows of each status, cells
// with grouping, blanks and "-", and the compressors the rows stand for.
struct ExportSample
{
    std::vector<ListedColumn> columns{{"Q0", "Q0 [kW]"}, {"Q0Btu", "Q0 [Btu/h]"}, {"ikw/ton", "ikW/ton"}, {"@fla", "FLA [A]"}};
    // The last model, with a quote and a semicolon, tests text that needs quoting in the exports.
    std::vector<ListedRow> rows{
        {"@HS R134A", {}, "ledblue", {}, true},
        {"R134A-HS-010-5353", {"R134A", "HS", "5353"}, "ledgreen", {"98.4", "335,760", "0.846", "-"}, true},
        {"R134A-HS-020-5363", {"R134A", "HS", "5363"}, "ledorange", {" 120.5 ", "411,155", "-", "112.7"}, false},
        {"R134A-HS-030-5373", {"R134A", "HS", "5373"}, "ledred", {"  ", "  ", "  ", "  "}, true},
        {"R134A-HS-040-\"Q\";x", {"R134A", "HS", "\"Q\";x"}, "ledgreen", {"-1.5", "", "abc", "1e3"}, true},
    };
    QHash<QString, std::shared_ptr<clsCompressor>> compressors;

    ExportSample()
    {
        add(craftedCompressor("R134A", "HS", "010", "5353"), 1.23456789012345678E-07, 0.00001);
        add(craftedCompressor("R134A", "HS", "020", "5363"), 1.5E+20, -2.25);
        add(craftedCompressor("R134A", "HS", "030", "5373"), 1, 2);
        // The fourth compressor row has no compressor behind it.
    }

    CompressorLookup lookup() const
    {
        // The lambda captures this, so the lookup must not outlive the sample; an unknown key
        // gives null.
        return [this](const QString& key) -> const clsCompressor* {
            const auto found = compressors.find(key);
            return found == compressors.end() ? nullptr : found->get();
        };
    }

    // Indexes count the group row as 0, and at() throws std::out_of_range past the fifth row.
    std::vector<ListedRow> only(std::initializer_list<int> indexes) const
    {
        std::vector<ListedRow> chosen;
        for (int i : indexes)
            chosen.push_back(rows.at(static_cast<size_t>(i)));
        return chosen;
    }

private:
    void add(std::shared_ptr<clsCompressor> compressor, double first, double second)
    {
        for (int i = 1; i <= 10; ++i) {
            // Pta's C1 gets the first value and the rest i * 0.5; Q0's C2 gets the second value
            // and the rest -i * 1000.25, so Q0's C1 is -1000.25.
            compressor->polynomialPta().setC(i, i == 1 ? first : i * 0.5);
            compressor->PolynomialQ0().setC(i, i == 2 ? second : -i * 1000.25);
        }
        // The key must match a row's key, or the lookup finds nothing for that row.
        compressors.insert(compressor->Key(), compressor);
    }
};
