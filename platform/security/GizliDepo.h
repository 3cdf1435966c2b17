#pragma once
#include <QHash>
#include <QString>
#include <optional>

namespace kivra::security
{

// The protected store for secrets of the current user (remembered login password, mail password).
// A secret never goes to a file or a table in clear; when no store is reachable nothing is kept.
class GizliDepo
{
public:
    virtual ~GizliDepo() = default;
    // Empty optional when the entry is missing or the store cannot be reached.
    virtual std::optional<QString> oku(const QString& anahtar) = 0;
    // False when the store cannot be reached; the secret is then not kept anywhere.
    virtual bool yaz(const QString& anahtar, const QString& deger) = 0;
    virtual bool sil(const QString& anahtar) = 0;
};

// The desktop's secret service.
class KeychainDepo : public GizliDepo
{
public:
    explicit KeychainDepo(QString servis = QStringLiteral("Norva Kivra"));
    std::optional<QString> oku(const QString& anahtar) override;
    bool yaz(const QString& anahtar, const QString& deger) override;
    bool sil(const QString& anahtar) override;

private:
    QString servis_;
};

// Held in memory only; for tests and for a machine without a secret service.
class BellekDepo : public GizliDepo
{
public:
    std::optional<QString> oku(const QString& anahtar) override;
    bool yaz(const QString& anahtar, const QString& deger) override;
    bool sil(const QString& anahtar) override;
    // Makes the store behave as an unreachable one.
    bool ulasilamaz = false;
    QHash<QString, QString> kayitlar;
};

} // namespace kivra::security
