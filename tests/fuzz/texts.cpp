// The texts the program reads from its catalogue and settings: an envelope's points, a number
// in the user's format, a connection string and a parameter set's property list.

#include "FuzzApplication.h"
#include "FuzzSupport.h"

#include "core/ConnectionString.h"
#include "forms/FormParameters.h"
#include "core/Numbers.h"
#include "model/EnvelopeText.h"

#include <QLabel>
#include <QWidget>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    try {
        for (const QPointF& point : readEnvelopeText(text))
            fuzz::check(std::isfinite(point.x()) && std::isfinite(point.y()), "an envelope point is not finite");
    } catch (const EnvelopeTextError&) {
    }

    textToNumber(text);

    const ConnectionString parsed(text);
    parsed.value(QStringLiteral("Password"));
    // a value the composer writes reads back exactly
    if (const auto written = ConnectionString::written(text))
        fuzz::check(ConnectionString(QStringLiteral("User ID=") + *written + QStringLiteral(";Password=x")).value(QStringLiteral("User ID")) == text,
                    "a written value does not read back unchanged");

    QWidget window;
    QLabel label(&window);
    applyPropertyList(label, text);
    return 0;
}
