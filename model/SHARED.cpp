/*
 * Holds the shared object in one function-local static slot that every function here reads and
 * writes.
 */
#include "model/SHARED.h"

#include "core/ModuleApplication.h"

namespace {

std::shared_ptr<clsRefprop>& sharedSlot()
{
    static std::shared_ptr<clsRefprop> refprop;
    return refprop;
}

} // namespace

std::shared_ptr<clsRefprop> oSharedRefprop()
{
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_shared<clsRefprop>();
    return slot;
}

void setSharedRefprop(std::shared_ptr<clsRefprop> refprop)
{
    sharedSlot() = std::move(refprop);
}

void CreateRefprop(const QString& vRefrigerant)
{
    auto refprop = std::make_shared<clsRefprop>();
    // The object is shared before its set-up, so while Initialize runs the shared object is the
    // new, unready one.
    setSharedRefprop(refprop);
    try {
        refprop->Initialize(oDatabase(), 0, vRefrigerant, QStringLiteral("Fluids/"));
    } catch (...) {
        setSharedRefprop(nullptr);
        throw;
    }
}

std::shared_ptr<clsRefprop> GetRefprop(const QString& vRefrigerant)
{
    // An empty slot is first filled with a blank object, and that object's refrigerant is what
    // gets compared.
    if (oSharedRefprop()->Refrigerant().toLower() != vRefrigerant.toLower())
        CreateRefprop(vRefrigerant);
    return oSharedRefprop();
}
