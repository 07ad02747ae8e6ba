#pragma once

#include "core/KeyedCollection.h"
#include "model/clsCompressor.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>

class clsDatabase;
class clsProjectConditions;
class clsRefprop;
class formTimeout;

// One selection run: the catalogue's compressors for a refrigerant, series, market and
// models, each loaded and calculated for the run's conditions, kept in a list with a
// cursor for the window that shows them.
class clsSelections : public QObject
{
    Q_OBJECT

public:
    // The economizer cycle for the flow currently stored as meco.
    using EcoCycleFunction = std::function<void(clsCompressor&, clsRefprop&)>;

    explicit clsSelections(QObject* parent = nullptr);
    ~clsSelections() override;

    bool isAborted() const { return isAborted_; }

    const QString& Refrigerants() const { return refrigerants_; }
    void setRefrigerants(const QString& value) { refrigerants_ = value; }
    const QString& Models() const { return models_; }
    void setModels(const QString& value) { models_ = value; }
    const QString& Series() const { return series_; }
    void setSeries(const QString& value) { series_ = value; }
    std::int32_t UnitMeasure() const { return unitMeasure_; }
    void setUnitMeasure(std::int32_t value) { unitMeasure_ = value; }

    // The compressor at the cursor, at a 1-based position or under a key; nullptr when
    // there is none.
    clsCompressor* Item() const { return list_->item(cursor_); }
    clsCompressor* Item(int position) const { return list_->item(position); }
    clsCompressor* Item(const QString& key) const { return list_->item(key); }
    // The compressor under a key, kept alive for a holder that outlives the next run.
    std::shared_ptr<clsCompressor> sharedItem(const QString& key) const { return list_->shared(key); }
    std::int32_t Count() const { return list_->count(); }

    // Reading creates empty conditions when none are set.
    clsProjectConditions& ProjectConditions();
    void setProjectConditions(std::shared_ptr<clsProjectConditions> conditions);

    // The run. Compressors whose catalogue data are faulty stay in the list with an
    // error that names the fault; a database failure reaches the caller.
    void Selection(std::shared_ptr<clsProjectConditions> oProjectConditions, const QString& Serie,
                   const QString& Models, const QString& Refrigerant, std::uint8_t Market = 0);

    // Adds a compressor under its Key; a key already in the list raises CollectionError.
    void add(std::shared_ptr<clsCompressor> ocompressor);

    auto begin() const { return list_->begin(); }
    auto end() const { return list_->end(); }

    // The economizer searches and cycle of one compressor.
    void Eco_Q0(clsCompressor& ccps, clsRefprop& oRefprop);
    void Eco_Automatic(clsCompressor& ccps, clsRefprop& oRefprop);
    void EcoCycle(clsCompressor& ccps, clsRefprop& oRefprop);
    // Puts another cycle in place of the refrigerant cycle (a scripted one in tests).
    void setEcoCycle(EcoCycleFunction cycle) { ecoCycle_ = std::move(cycle); }

    void MoveFirst() { cursor_ = 1; }
    void MoveLast() { cursor_ = Count(); }
    void MoveNext() { ++cursor_; }
    void MovePrevious() { --cursor_; }
    bool EOC() const { return !(Count() > 0 && cursor_ <= Count()); }
    bool BOC() const { return cursor_ < 1; }
    std::int32_t AbsolutePosition() const { return cursor_; }

    // A new empty list; the cursor stays where it was.
    void Clear();

    // One turn of the message loop; stopping goes through AbortSelection only.
    void stopselection();

signals:
    void SelectionPercent(std::int32_t percent, int item);

private:
    using CompressorList = KeyedCollection<clsCompressor>;

    void CancelSelection();
    void CalculateSelection();
    void CalculateCompressor(clsCompressor& compressor, clsRefprop& refprop, const clsProjectConditions& conditions);
    void CalculateEconomizer(clsCompressor& ccps, clsRefprop& oRefprop);
    void Timeout_Timeout();
    std::shared_ptr<clsCompressor> loadCompressor(clsDatabase& database, const clsProjectConditions& conditions,
                                                  const QString& refrigerant, const QString& serie,
                                                  const QString& sequence, const QString& model, bool economizer);

    std::shared_ptr<CompressorList> list_;
    std::int32_t cursor_ = 0;
    QString refrigerants_;
    QString series_;
    QString models_;
    std::int32_t unitMeasure_ = 0;
    std::shared_ptr<clsProjectConditions> projectConditions_;
    bool isAborted_ = false;
    std::unique_ptr<formTimeout> Timeout;
    EcoCycleFunction ecoCycle_;
    // Compressors whose catalogue data could not be read: listed, not calculated.
    std::unordered_set<const clsCompressor*> loadFailures_;
};
