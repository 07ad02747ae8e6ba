/*
 * Builds compressor keys and full copies. Clone makes a new compressor and fills it field by
 * field, with helpers that copy polynomials, motors and limits member by member.
 */
#include "model/clsCompressor.h"

QString clsCompressor::Key() const
{
    // Example: the parts A, B, 3 and M give "A-B-3-M".
    return refrigerant_ + '-' + serie_ + '-' + sequence_ + '-' + model_;
}

namespace {

void copyPolynomial(const clsPolynomial& from, clsPolynomial& to)
{
    for (int i = 1; i <= 10; ++i)
        to.setC(i, from.c(i));
    // Besides coefficients 1 to 10, only load and name are carried over.
    to.setLoad(from.Load());
    to.setName(from.Name());
}

void copyMotor(const clsMotor& from, clsMotor& to)
{
    for (int i = 1; i <= 5; ++i)
        to.setC(i, from.c(i));
    to.setHz(from.Hz());
    to.setID(from.ID());
    to.setLra1(from.Lra1());
    to.setLra2(from.Lra2());
    to.setMotorType(from.MotorType());
    to.setNominalPower(from.NominalPower());
    to.setPhase(from.Phase());
    to.setVoltage(from.Voltage());
    to.setIsStandard(from.isStandard());
}

std::shared_ptr<clsLimit> copyLimit(const clsLimit& from)
{
    // Each source limit gets a new limit, and its points are re-added by their coordinates, so the
    // copy owns its own points.
    auto to = std::make_shared<clsLimit>();
    to->setCaption(from.Caption());
    to->setColor(from.Color());
    to->setDescription(from.Description());
    to->setDrawStyle(from.DrawStyle());
    to->setDrawWidth(from.DrawWidth());
    to->setKey(from.Key());
    to->setLimitType(from.LimitType());
    to->setName(from.Name());
    for (const clsPoint* point : from.Points())
        to->Points().add(point->x(), point->Y());
    to->setVisible(from.Visible());
    return to;
}

} // namespace

std::unique_ptr<clsCompressor> clsCompressor::Clone() const
{
    auto copy = std::make_unique<clsCompressor>();
    copy->ctsca_ = ctsca_;
    // Only the economizer's KForo, KPerdita and Sez are carried across.
    copy->Economizer().setKForo(Economizer().KForo());
    copy->Economizer().setKPerdita(Economizer().KPerdita());
    copy->Economizer().setSez(Economizer().Sez());
    copy->fla_ = fla_;
    copy->fla2_ = fla2_;
    for (const clsLimit* limit : limits())
        copy->limits().add(copyLimit(*limit));
    copy->model_ = model_;
    copyMotor(Motor(), copy->Motor());
    copy->oilCoolingLimit_ = oilCoolingLimit_;
    copyPolynomial(PolynomialQ0(), copy->PolynomialQ0());
    copyPolynomial(polynomialPta(), copy->polynomialPta());
    // PolynomialSh carries coefficients 1 to 9, then its name and Sh value.
    for (int i = 1; i <= 9; ++i)
        copy->PolynomialSh().setC(i, PolynomialSh().c(i));
    copy->PolynomialSh().setName(PolynomialSh().Name());
    copy->PolynomialSh().setSh(PolynomialSh().Sh());
    copy->refrigerant_ = refrigerant_;
    copy->sequence_ = sequence_;
    copy->serie_ = serie_;
    copy->startMode_ = startMode_;
    copy->hasFullSmallMotor_ = hasFullSmallMotor_;
    copy->isMotorSmallDefault_ = isMotorSmallDefault_;
    // Variables are rebuilt from their five fields in the copy's own list.
    for (const clsVariable* variable : Variables())
        copy->Variables().add(variable->Name(), variable->value(), variable->Description(),
                              variable->UnitMeasuretext(), variable->Tag());
    return copy;
}
