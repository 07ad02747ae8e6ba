#include "model/clsOutputs.h"

#include "core/Numbers.h"
#include "model/LeadingNumber.h"

#include <QStringList>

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
    if (Exist(Key))
        Remove(Key);
    items_.add(std::move(output), Key);
}

void clsOutputs::addDefinitions(const QString& definitionList)
{
    if (definitionList.isEmpty())
        return;
    for (const QString& item : definitionList.split(';')) {
        const QStringList fields = item.split('|');
        if (fields.size() < 5)
            continue;
        add(fields[0], fields[1], fields[2], fields[3], QString(), toInt32(leadingNumber(fields[4])));
    }
}
