#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <optional>

// The host's design store: the named entries a control writes when its window is
// saved and reads when it is loaded. Names are looked up without regard to case;
// the order is the order of writing.
class DesignStore
{
public:
    void write(const QString& name, const QVariant& value);
    bool contains(const QString& name) const;
    QVariant value(const QString& name) const; // invalid when missing
    QStringList names() const;
    int count() const { return static_cast<int>(entries_.size()); }

    // Typed reads: a missing entry, or one whose value cannot serve, keeps `current`.
    // Any number converts to a numeric entry (non-zero is True for a flag).
    bool readBool(const QString& name, bool current) const;
    qint16 readInt16(const QString& name, qint16 current) const;
    qint32 readInt32(const QString& name, qint32 current) const;
    quint32 readColor(const QString& name, quint32 current) const;
    float readFloat(const QString& name, float current) const;
    double readDouble(const QString& name, double current) const;
    QString readString(const QString& name, const QString& current) const;
    QFont readFont(const QString& name, const QFont& current) const;
    QPixmap readPicture(const QString& name, const QPixmap& current) const;

private:
    int indexOf(const QString& name) const;
    std::optional<double> number(const QString& name) const;

    QList<QPair<QString, QVariant>> entries_;
};
