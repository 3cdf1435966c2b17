/*
 * Maintains the accounts of KIVRAUSERS in an editable grid, with the names joined from PERSONEL. A
 * password enters through parolaBelirle, which puts its hash into YENIPAROLA, and the insert and
 * update statements move it from there to the PAROLA column. The other buttons work from the same
 * list: one opens the rights window for the current user, two run SP_YETKIDOGRULA for one user or
 * for every listed one.
 */
#include "TfrmKullanicilar.h"
#include "Dmo.h"
#include "ParolaBelirle.h"
#include "PersonelSecimi.h"
#include "TfrmKullaniciYetkileri.h"
#include "shell/RaporMenusu.h"

#include "PencereAcici.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/security/ParolaOzeti.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"

#include <QStyle>

namespace
{
// The stored hash never leaves the database here: the grid shows a mask, a new hash waits in YENIPAROLA.
const QString kSelect = QStringLiteral(
    "SELECT U.ID, U.SICILNO, P.ADI, P.SOYADI, U.KULLANICIADI, CAST('********' AS VARCHAR(8)) AS PAROLA, "
    "CAST(NULL AS VARCHAR(255)) AS YENIPAROLA FROM KIVRAUSERS U LEFT JOIN PERSONEL P ON P.SICILNO = "
    "U.SICILNO");
} // namespace

TfrmKullanicilar::TfrmKullanicilar(QWidget* parent)
    : KivraListeForm(FormKodu, parent), parola_(new ParolaBelirle(this))
{
    setObjectName(QStringLiteral("frmKullanicilar"));
    setWindowTitle(QStringLiteral("Kullanıcı Tanımları"));
    konumSaklanmaz();
    raporMenusu = yaziciEkle(false);
    araVeBulEkle();
    connect(
        dugmeEkle(QStringLiteral("Parola Belirle..."), style()->standardIcon(QStyle::SP_DialogResetButton)),
        &QAction::triggered, this, &TfrmKullanicilar::parolaBelirle);
    connect(dugmeEkle(QStringLiteral("Kullanıcı Yetkileri"),
                      style()->standardIcon(QStyle::SP_FileDialogDetailedView)),
            &QAction::triggered, this, &TfrmKullanicilar::kullaniciYetkileri);
    connect(
        dugmeEkle(QStringLiteral("Yetki Senroknizasyonu"), style()->standardIcon(QStyle::SP_BrowserReload)),
        &QAction::triggered, this, &TfrmKullanicilar::yetkiSenkronizasyonu);
    connect(dugmeEkle(QStringLiteral("Tüm Kullanıcılar içim Yetki Senkronizasyonu"),
                      style()->standardIcon(QStyle::SP_BrowserReload)),
            &QAction::triggered, this, &TfrmKullanicilar::tumKullanicilarYetkiSenkronizasyonu);
    gezginEkle();

    auto* ds = liste();
    ds->setSelectSql(kSelect + QStringLiteral(" ORDER BY U.ID"));
    ds->setUpdateTable(QStringLiteral("KIVRAUSERS"), {QStringLiteral("ID")});
    // PAROLA is filled from YENIPAROLA, not from the field of its own name, which holds only the
    // mask.
    ds->setInsertSql(QStringLiteral("INSERT INTO KIVRAUSERS (ID, SICILNO, KULLANICIADI, PAROLA) VALUES (:ID, "
                                    ":SICILNO, :KULLANICIADI, :YENIPAROLA)"));
    // COALESCE keeps the stored hash when no new one waits. Changing only KULLANICIADI sends
    // YENIPAROLA as NULL, so PAROLA is set to itself.
    ds->setUpdateSql(QStringLiteral("UPDATE KIVRAUSERS SET SICILNO = :SICILNO, KULLANICIADI = :KULLANICIADI, "
                                    "PAROLA = COALESCE(:YENIPAROLA, PAROLA) WHERE ID = :OLD_ID"));
    ds->setDeleteSql(QStringLiteral("DELETE FROM KIVRAUSERS WHERE ID = :OLD_ID"));
    // Reads back a single row by ID with the same column list, so YENIPAROLA returns as NULL and
    // the names follow the stored SICILNO.
    ds->setRefreshSql(kSelect + QStringLiteral(" WHERE U.ID = :ID"));
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_KIVRAUSERS_ID"));

    auto* grid = izgara();
    grid->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("ADI"), QStringLiteral("Adı")},
                      {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                      {QStringLiteral("KULLANICIADI"), QStringLiteral("Kullanıcı Adı")},
                      {QStringLiteral("PAROLA"), QStringLiteral("Parola")}});
    // Both names belong to PERSONEL and are written by neither statement above; sicilSec fills
    // them for display.
    grid->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    grid->setEmptyText(QStringLiteral("<Listelenecek Bilgi Bulunamamıştır.>"));
    grid->setFieldDelegate(
        QStringLiteral("SICILNO"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return sicilSec(); }, grid));
    // The cell starts parolaBelirle instead of a text editor; no statement binds :PAROLA, so text
    // typed into it would not be stored.
    grid->setFieldDelegate(
        QStringLiteral("PAROLA"),
        new kivra::widgets::ActionDelegate([this](const QModelIndex&) { parolaBelirle(); }, grid));
    seciciModu(false);
    resize(1260, 480);
}

TfrmKullanicilar::~TfrmKullanicilar() = default;

void TfrmKullanicilar::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    liste()->open();
}

// Lets the user pick a person and writes number and names into the current row, which stays
// unposted. The result is the picked number, or an empty string when there is no row, nothing was
// picked or the row refused the edit.
QString TfrmKullanicilar::sicilSec()
{
    auto* ds = liste();
    if (ds->currentRow() < 0) return {};
    const PersonelSecimi secim = personelSec();
    // Editing starts only after a pick, so cancelling the selection does not put the row into edit
    // state.
    if (!secim.secildi || (!ds->isEditing() && !ds->edit())) return {};
    ds->setValue(QStringLiteral("SICILNO"), secim.SicilNo);
    ds->setValue(QStringLiteral("ADI"), secim.Adi);
    ds->setValue(QStringLiteral("SOYADI"), secim.Soyadi);
    return secim.SicilNo;
}

// Asks for a password and stores its hash in the current row. An existing row is posted at once,
// together with other changes pending in it; a row being inserted stays open so its remaining
// fields can still be filled in.
void TfrmKullanicilar::parolaBelirle()
{
    auto* ds = liste();
    if (ds->currentRow() < 0) return;
    parola_->temizle();
    if (yetkiyleAc(parola_) != QDialog::Accepted) return;
    const QString ozet = kivra::security::parolaOzetiArkaPlanda(parola_->Parola());
    // The plain text is wiped from the dialog as soon as the hash exists, since the same dialog
    // object lives as long as this window.
    parola_->temizle();
    // An empty hash means hashing failed. Leaving here, before edit(), keeps the row and its old
    // password untouched.
    if (ozet.isEmpty()) {
        Dmo->ui().error(QStringLiteral("Parola saklanamadı."));
        return;
    }
    const bool yeni = ds->state() == kivra::db::DataSet::Insert;
    if (!ds->isEditing() && !ds->edit()) return;
    ds->setValue(QStringLiteral("YENIPAROLA"), ozet);
    // Gives a new row the same mask that the select produces for stored ones.
    ds->setValue(QStringLiteral("PAROLA"), QStringLiteral("********"));
    if (!yeni) kivra::db::postAlone(ds);
}

// Pending changes are posted and the list reread first, so the rights window opens for a stored
// SICILNO. The current row is checked after the refresh because the list may have become empty.
void TfrmKullanicilar::kullaniciYetkileri()
{
    auto* ds = liste();
    if (!kivra::db::postAlone(ds)) return;
    ds->refresh();
    if (ds->currentRow() < 0) return;
    auto* yetkiler = Dmo->form<TfrmKullaniciYetkileri>();
    // Must be set before the window opens, as its gosterilirken uses it as the query parameter.
    yetkiler->SicilNo = sabit(ds->value(QStringLiteral("SICILNO")), 30);
    yetkiyleAc(yetkiler);
}

// Runs SP_YETKIDOGRULA for one user and returns whether it succeeded. The procedure object is
// built at the first call and reused, which also serves the loop over all users.
bool TfrmKullanicilar::yetkiDogrula(const QString& sicilNo)
{
    if (!prYetkiDogrula_)
        prYetkiDogrula_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("SP_YETKIDOGRULA"), QStringList{QStringLiteral("SICNO")});
    prYetkiDogrula_->setParam(QStringLiteral("SICNO"), sicilNo);
    return kivra::db::inUnit(QStringLiteral("pData"), [this] { return prYetkiDogrula_->exec(); });
}

void TfrmKullanicilar::yetkiSenkronizasyonu()
{
    auto* ds = liste();
    if (ds->currentRow() < 0 || !islemeIzinVar(ds, kivra::db::DataSet::Operation::Edit)) return;
    if (yetkiDogrula(ds->text(QStringLiteral("SICILNO"))))
        Dmo->ui().information(QStringLiteral("Yetki Senkronizasyon İşlemi Tamamlanmıştır..."));
}

// Covers the rows loaded in the list, in their order. With five users and a refusal at the third,
// the method returns at once: the last two are not tried, nothing is committed and no completion
// message appears.
void TfrmKullanicilar::tumKullanicilarYetkiSenkronizasyonu()
{
    auto* ds = liste();
    if (!islemeIzinVar(ds, kivra::db::DataSet::Operation::Edit)) return;
    const int sicil = ds->fieldIndex(QStringLiteral("SICILNO"));
    {
        // Every user or none: a refusal half-way leaves all rights as they were.
        kivra::db::TransactionScope birim;
        for (int r = 0; r < ds->rowCount(); ++r)
            if (!yetkiDogrula(ds->value(r, sicil).toString())) return;
        // A failed commit also ends here, so the message below is shown only for work that was
        // really stored.
        if (!birim.commit()) return;
    }
    // Placed after the inner block so the list is reread once the transaction scope has ended.
    ds->refresh();
    Dmo->ui().information(
        QStringLiteral("Tüm Kullanıcılar İçin Yetki Senkronizasyon İşlemi Tamamlanmıştır..."));
}
