// Rights of the logged-in user per form code, and the record guards that read them.
#include "YetkiServisi.h"
#include "Dmo.h"

#include "platform/db/StoredProc.h"

#include <QMenu>

namespace
{

// The rights row of the user for a form code; all 0 when there is none or the database cannot answer.
Yetki yetkiSatiri(std::unique_ptr<kivra::db::StoredProc>& proc, const QSqlDatabase& db,
                  const QString& sicilNo, int formKodu)
{
    Yetki y;
    if (!db.isOpen()) return y;
    // The procedure is created on the first read with an open connection and reused afterwards
    // through the caller's pointer. Both inputs are set again before each run, because the object
    // is shared by all form codes.
    if (!proc)
        proc = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("SP_KIVRAYETKI"),
            QStringList{QStringLiteral("FID"), QStringLiteral("SNO")}, true);
    proc->setParam(QStringLiteral("FID"), formKodu);
    proc->setParam(QStringLiteral("SNO"), sicilNo);
    if (!proc->exec()) return y;
    const auto v = [&](const char* name) { return proc->out(QLatin1String(name)).toInt(); };
    y.OK = v("OK");
    y.P = v("P");
    y.R = v("R");
    y.Y = v("Y");
    y.O = v("O");
    y.EKLE = v("EKLE");
    y.DUZELT = v("DUZELT");
    y.SIL = v("SIL");
    return y;
}

} // namespace

YetkiServisi::YetkiServisi(TDmo& dmo) : dmo_(dmo) {}

YetkiServisi::~YetkiServisi() = default;

void YetkiServisi::birak()
{
    // Releasing it is not final: the next read with an open connection creates it again.
    prYetki_.reset();
}

Yetki YetkiServisi::YetkiOku(int formKodu)
{
    // The whole session record is replaced, so rights read earlier for another form are gone after
    // this call, also when the read failed and all rights are 0.
    dmo_.Oturum.AktifYetki = yetkiSatiri(prYetki_, dmo_.pData(), dmo_.Oturum.KullaniciSicilNo, formKodu);
    return dmo_.Oturum.AktifYetki;
}

// EKLE, DUZELT and SIL remain those of the last full read. If that read gave EKLE 1 and this form
// code's row has EKLE 0 and P 1, the result has EKLE 1 and P 1.
Yetki YetkiServisi::TemelYetkiOku(int formKodu)
{
    const Yetki y = yetkiSatiri(prYetki_, dmo_.pData(), dmo_.Oturum.KullaniciSicilNo, formKodu);
    Yetki& a = dmo_.Oturum.AktifYetki;
    a.O = y.O;
    a.P = y.P;
    a.R = y.R;
    a.Y = y.Y;
    a.OK = y.OK;
    return a;
}

void YetkiServisi::YetkiMenu(QMenu* menu, int formKodu)
{
    // The rights are read before the null test, so AktifYetki is updated even without a menu.
    const Yetki y = YetkiOku(formKodu);
    if (!menu) return;
    const QList<QAction*> items = menu->actions();
    const bool super = dmo_.Oturum.SuperKullanici == 1;
    // Positions count every action of the menu, separators included, so inserting an entry shifts
    // the rights to the wrong items. Positions past the end are skipped: a menu of five actions
    // has only 0, 2 and 4 set. A super user gets all of them enabled.
    const auto set = [&](int index, bool enabled) {
        if (index < items.size()) items[index]->setEnabled(super || enabled);
    };
    set(0, y.P == 1); // Yazdır
    set(2, y.R == 1); // Rapor Tasarımı
    set(4, y.Y == 1); // Rapor Seçimi
    set(6, y.R == 1); // Yeni Rapor Tanımlama
}

bool YetkiServisi::Ekleme(kivra::db::DataSet*, int hak)
{
    // Any nonzero right is enough here, and a super user passes without one. The data set plays no
    // part in this guard.
    if (dmo_.Oturum.SuperKullanici == 1 || hak != 0) return true;
    dmo_.Mesaj(QStringLiteral("Yeni Kayıt Ekleme Hakkına Sahip Değilsiniz...."));
    return false;
}

bool YetkiServisi::Duzeltme(kivra::db::DataSet*, int hak)
{
    if (dmo_.Oturum.SuperKullanici == 1 || hak != 0) return true;
    dmo_.Mesaj(QStringLiteral("Kayıt Üzerinde Değişiklik Yapma Hakkına Sahip Değilsiniz..."));
    return false;
}

bool YetkiServisi::Silme(kivra::db::DataSet* dataSet, int hak)
{
    if (dmo_.Oturum.SuperKullanici == 0 && hak == 0) {
        dmo_.Mesaj(QStringLiteral("Kayıt Silme Hakkına Sahip Değilsiniz...."));
        return false;
    }
    // An empty table refuses the deletion even when the right is there, with a message of its own.
    // A null data set skips this test.
    if (hak == 1 && dataSet && dataSet->isEmpty()) {
        dmo_.ui().information(QStringLiteral("Silme.."));
        dmo_.Mesaj(QStringLiteral("Boş Tabloda Silme İşlemi Gerekleştiremessiniz.!.."));
        return false;
    }
    return true;
}

bool YetkiServisi::izinVar(const Yetki& yetki, kivra::db::DataSet* dataSet,
                           kivra::db::DataSet::Operation islem)
{
    switch (islem) {
    case kivra::db::DataSet::Operation::Insert:
        return Ekleme(dataSet, yetki.EKLE);
    case kivra::db::DataSet::Operation::Edit:
        return Duzeltme(dataSet, yetki.DUZELT);
    case kivra::db::DataSet::Operation::Delete:
        return Silme(dataSet, yetki.SIL);
    }
    // Reached only by a value outside the three operations, which is refused.
    return false;
}
