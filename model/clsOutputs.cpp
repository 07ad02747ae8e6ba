/*
 * Builds the column list of a results table. add makes one clsOutput from its parts and files it
 * under its key. addDefinitions splits a stored definition text into items and hands each
 * well-formed item to add. Parsing problems never stop the loop; they are collected and returned.
 */
#include "model/clsOutputs.h"

#include "core/Numbers.h"
#include "model/LeadingNumber.h"

#include <memory>

void clsOutputs::add(const QString& Key, const QString& Name, const QString& Description, const QString& UnitMeasure,
                     const Variant& value, std::int32_t Visibility)
{
    auto output = std::make_shared<clsOutput>();
    output->setKey(Key);
    output->setName(Name);
    output->setDescription(Description);
    output->setValue(value);
    output->setVisibility(Visibility);
    output->setUmDescription(UnitMeasure);
    // Removing the old entry first means the keyed store never receives a key it already holds.
    if (Exist(Key))
        Remove(Key);
    items_.add(std::move(output), Key);
}

QStringList clsOutputs::addDefinitions(const QString& definitionList)
{
    QStringList faulty;
    if (definitionList.isEmpty())
        return faulty;
    // split keeps empty parts, so "a|b|c|d|1;" gives a second, empty item; that item has one field
    // and is dropped by the size check.
    for (const QString& item : definitionList.split(';')) {
        const QStringList fields = item.split('|');
        if (fields.size() < 5)
            continue;
        std::int32_t visibility = 0;
        try {
            visibility = toInt32(leadingNumber(fields[4]));
        } catch (const NumberOverflow&) {
            faulty.append(item);
            continue;
        }
        // A definition carries no value, so each column gets an empty QString as its value.
        add(fields[0], fields[1], fields[2], fields[3], QString(), visibility);
    }
    return faulty;
}
