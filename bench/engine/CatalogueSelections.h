#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class clsCompressor;
class clsProjectConditions;

// What the program's catalogue holds and the conditions its selections are run at.

struct CatalogueSeries
{
    QString refrigerant;
    QString serie;
    QStringList models;
};

// Every series of every refrigerant with its models, ordered by refrigerant and series.
std::vector<CatalogueSeries> catalogueSeries();

// Every refrigerant that has compressors, in order.
QStringList catalogueRefrigerants();

// Ted -5 C, Tcd 45 C (dew points), SH 10 K, SC 5 K, full load, 400 V 50 Hz, oil cooling
// at 70 C, with the economizer mode and value given.
std::shared_ptr<clsProjectConditions> selectionConditions(int ecoMode = 0, double eco = 0);

// Economizer mode 1 with a 5 K approach.
constexpr double economizerApproach = 5;

bool hasEconomizerPort(const clsCompressor& compressor);

// A capacity target a third of the way from Q0 to the largest capacity the economizer can
// give, read from the compressor calculated without economizer; none when that run has no
// such results.
std::optional<double> economizerCapacityTarget(const clsCompressor& withoutEconomizer);
