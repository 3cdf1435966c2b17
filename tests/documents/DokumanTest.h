#pragma once
#include "tests/support/TestDb.h"
#include "tests/support/TestIzgara.h"

#include "shell/KivraForm.h"

#include <QDialog>
#include <functional>

// The step names of the variation PR/KAL that DokumanTest::ornekKur sets up.
namespace ornekSurec
{
inline const QString HAZ = QStringLiteral("Hazırlayan");
inline const QString KKM = QStringLiteral("Kalite Kontrol Müdür");
inline const QString ONY = QStringLiteral("Onaylayan");
} // namespace ornekSurec

// Company database with a few persons, types, groups and variations, and helpers to work in the
// windows as a user.
class DokumanTest : public DbTest, protected TestIzgara
{
protected:
    void kisiEkle(const QString& sicil, const QString& adi, const QString& soyadi)
    {
        sql(QStringLiteral("INSERT INTO PERSONEL (DOGUMTARIHI, SICILNO, ADI, SOYADI, BASLAMATARIHI, DURUM) "
                           "VALUES ('1980-01-01', '%1', '%2', '%3', '2020-01-01', 0)")
                .arg(sicil, adi, soyadi));
    }
    void tipEkle(const QString& kod, const QString& ad)
    {
        sql(QStringLiteral("INSERT INTO DOKUMANTIPI (DOKUMANTIPI, ACIKLAMA) VALUES ('%1', '%2')")
                .arg(kod, ad));
    }
    void grupEkle(const QString& kod, const QString& ad)
    {
        sql(QStringLiteral("INSERT INTO DOKUMANGRUP (DOKUMANGRUP, ACIKLAMA) VALUES ('%1', '%2')")
                .arg(kod, ad));
    }
    void varyasyonEkle(const QString& tip, const QString& grup)
    {
        sql(QStringLiteral("INSERT INTO DOKUMANSUREC (DOKUMANTIPI, DOKUMANGRUBU) VALUES ('%1', '%2')")
                .arg(tip, grup));
    }
    void adimEkle(const QString& tip, const QString& grup, int no, const QString& ad, const QString& sicil,
                  const QString& departman = {})
    {
        sql(QStringLiteral("INSERT INTO DOKUMANSURECLERI (DOKUMANTIPI, DOKUMANGRUP, SURECNO, SUREC, SICILNO, "
                           "DEPARTMANKODU) VALUES ('%1', '%2', %3, '%4', '%5', %6)")
                .arg(tip, grup)
                .arg(no)
                .arg(ad, sicil,
                     departman.isEmpty() ? QStringLiteral("NULL")
                                         : QLatin1Char('\'') + departman + QLatin1Char('\'')));
    }
    // A small configuration: persons P1..P4, types PR and TL, groups KAL and URT, variation PR/KAL
    // with the steps 10, 20 and 35.
    void ornekKur()
    {
        kisiEkle(QStringLiteral("P1"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
        kisiEkle(QStringLiteral("P2"), QStringLiteral("Ayşe"), QStringLiteral("Çelik"));
        kisiEkle(QStringLiteral("P3"), QStringLiteral("Şükrü"), QStringLiteral("Öztürk"));
        kisiEkle(QStringLiteral("P4"), QStringLiteral("Gül"), QStringLiteral("İnce"));
        tipEkle(QStringLiteral("PR"), QStringLiteral("Prosedür"));
        tipEkle(QStringLiteral("TL"), QStringLiteral("Talimat"));
        grupEkle(QStringLiteral("KAL"), QStringLiteral("Kalite"));
        grupEkle(QStringLiteral("URT"), QStringLiteral("Üretim"));
        varyasyonEkle(QStringLiteral("PR"), QStringLiteral("KAL"));
        adimEkle(QStringLiteral("PR"), QStringLiteral("KAL"), 10, ornekSurec::HAZ, QStringLiteral("P1"));
        adimEkle(QStringLiteral("PR"), QStringLiteral("KAL"), 20, ornekSurec::KKM, QStringLiteral("P2"));
        adimEkle(QStringLiteral("PR"), QStringLiteral("KAL"), 35, ornekSurec::ONY, QStringLiteral("P3"));
    }

    // Shows a window modally as the program does (with the entry mode, when one is given); `act` works
    // in it as a user would while it is shown.
    template <class T> T* ac(std::function<void(T*)> act, int mod = -1)
    {
        auto* w = dmo_->form<T>();
        if (mod >= 0) w->GirisModu = mod;
        ui_->ekran(QString::fromLatin1(T::staticMetaObject.className()), [w, act](QDialog*) { act(w); });
        dmo_->ui().showModal(w);
        return w;
    }
    // TEditForm1 stands in as a window that records the mode and the record it was opened with.
    void editorYerine(int& modu, int& kaydi)
    {
        dmo_->formlar().add(QStringLiteral("TEditForm1"), [] { return new KivraForm(0); });
        ui_->pencereler[QStringLiteral("KivraForm")] = [&modu, &kaydi](QDialog* d) {
            modu = d->property("GirisModu").toInt();
            kaydi = d->property("KayitID").toInt();
            return 0;
        };
    }
    // The texts of the message windows shown so far, one per showing, without trailing empty lines.
    QStringList mesajlar() const
    {
        QStringList m;
        for (const QString& s : ui_->gosterilenler)
            if (s.startsWith(QLatin1String("mesaj: "))) {
                QString t = s.mid(7);
                while (t.endsWith(QLatin1Char('|')))
                    t.chop(1);
                m << t;
            }
        return m;
    }
};
