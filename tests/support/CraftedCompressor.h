/*
 * Builds a shared compressor from its four codes, then adds each given name and value to its
 * variables in the order written; with no variables given, nothing is added.
 */
#pragma once

#include "model/clsCompressor.h"
#include "tests/support/QtPrinters.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>

// A compressor made in the test: its codes and the result variables it holds.
inline std::shared_ptr<clsCompressor> craftedCompressor(const QString& refrigerant, const QString& serie,
                                                        const QString& sequence, const QString& model,
                                                        std::initializer_list<std::pair<const char*, Variant>> variables = {})
{
    auto compressor = std::make_shared<clsCompressor>();
    compressor->setRefrigerant(refrigerant);
    compressor->setSerie(serie);
    compressor->setSequence(sequence);
    compressor->setModel(model);
    for (const auto& [name, value] : variables)
        compressor->Variables().add(QString::fromLatin1(name), value);
    return compressor;
}
