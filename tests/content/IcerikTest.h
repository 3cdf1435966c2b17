#pragma once
#include "tests/documents/DokumanTest.h"
#include "tests/support/OrnekResim.h"

#include "documents/content/IcerikKayit.h"
#include "documents/workflow/DokumanKayit.h"
#include "documents/workflow/rules/EditorDevri.h"

#include <QSqlError>
#include <QSqlQuery>

// Writes the bytes to a file and gives back its path.
inline QString dosyaYaz(const QString& yol, const QByteArray& veri)
{
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(veri);
    return yol;
}

// The step dialogs of the workflow, standing in while alive: they record each handover and answer as told.
class AdimYerine : public dokuman::AdimDiyaloglari
{
public:
    AdimYerine() { dokuman::adimDiyaloglariniKur(this); }
    ~AdimYerine() override { dokuman::adimDiyaloglariniKur(nullptr); }
    dokuman::DevirSonucu sonuc;
    QList<dokuman::EditorDevri> devirler;
    dokuman::DevirSonucu devret(const dokuman::EditorDevri& d) override
    {
        devirler << d;
        return sonuc;
    }
};

// The document configuration of the register tests, the content windows registered, and helpers for
// rows holding content.
class IcerikTest : public DokumanTest
{
protected:
    void SetUp() override
    {
        DokumanTest::SetUp();
        dokumanPencereleriniKaydet(dmo_->formlar());
        icerikPencereleriniKaydet(dmo_->formlar());
        ornekKur();
    }
    // Runs a statement with bound values on the company database.
    void yaz(const QString& statement, const QVariantList& values)
    {
        QSqlQuery q(dmo_->pData());
        ASSERT_TRUE(q.prepare(statement)) << q.lastError().text().toStdString();
        for (const auto& v : values)
            q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    void dokumanEkle(int id, const QString& kod, const QString& icerik = {}, int format = 0,
                     const QString& tip = QStringLiteral("PR"), const QString& grup = QStringLiteral("KAL"))
    {
        yaz(QStringLiteral(
                "INSERT INTO DOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                "YAYINTARIHI, FORMAT, DOKUMAN, IPTAL) VALUES (?, ?, ?, ?, ?, '2026-01-05', ?, ?, 0)"),
            {id, kod, tip, grup, QStringLiteral("Doküman ") + kod, format,
             icerik.isEmpty() ? QVariant() : icerik});
    }
    QString dokumanIcerigi(int id, const QString& tablo = QStringLiteral("DOKUMANLAR"))
    {
        return deger(QStringLiteral("SELECT DOKUMAN FROM %1 WHERE ID = %2").arg(tablo).arg(id)).toString();
    }
    bool gosterildi(const QString& parca) const
    {
        for (const auto& s : ui_->gosterilenler)
            if (s.contains(parca)) return true;
        return false;
    }
};
