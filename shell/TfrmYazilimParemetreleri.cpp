/*
 * Edits the program's parameters, most of them on pages that the subsystems build. A page builder
 * receives this window and can use its helpers: tekSatir makes a one-row table with a card
 * binding, kisiListesi a list of people, and the small control makers tie a control to a column.
 * gosterilirken opens the tables and fills the controls; done saves whatever changed before it
 * lets the window go. The database tables are saved in one transaction, the assistant's settings
 * afterwards in an ini file and an autostart entry. kapanirken then makes the shared datasets
 * reread the values.
 */
#include "TfrmYazilimParemetreleri.h"
#include "Dmo.h"
#include "PencereParcalari.h"
#include "PersonelSecimi.h"
#include "TfrmUserList.h"
#include "rules/TekSatir.h"

#include "PencereAcici.h"
#include "platform/db/TransactionScope.h"
#include "platform/desktop/OtomatikBaslat.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using kivra::db::DataSet;

namespace
{

// The file name is appended directly, so BelgelerYolu must end with a path separator.
QString kullaniciIni()
{
    return Dmo->Oturum.BelgelerYolu + QStringLiteral("KivraUser.ini");
}

// One name for the autostart entry, shared by the test in gosterilirken and the writing and
// removal in degisiklikleriKaydet. With differing names the check box would not show the entry
// that was written.
QString asistanAdi()
{
    return QStringLiteral("KivraAssistant");
}

} // namespace

TfrmYazilimParemetreleri::TfrmYazilimParemetreleri(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmYazilimParemetreleri"));
    setWindowTitle(QStringLiteral("Yazılım Parametreleri"));
    araCubugu();

    dtDepo_ = new DataSet(this);
    // COALESCE is needed because joining a text with NULL gives NULL in SQL. A depot "D1" without
    // a description appears as "D1 - " and not as an empty line.
    dtDepo_->setSelectSql(
        QStringLiteral("SELECT DEPOKODU, TRIM(DEPOKODU) || ' - ' || COALESCE(DEPOTANIMI, '') AS "
                       "ADI FROM DEPOTANIMLARI ORDER BY DEPOKODU"));
    dtDepo_->setReadOnly(true);
    dtTatilYil = new DataSet(this);
    dtTatilYil->setSelectSql(QStringLiteral("SELECT YIL FROM TATILYIL ORDER BY YIL"));
    dtTatilYil->setUpdateTable(QStringLiteral("TATILYIL"), {QStringLiteral("YIL")});
    dtTatilGun = new DataSet(this);
    dtTatilGun->setSelectSql(QStringLiteral("SELECT ID, BALAMATARIHI, BITISTARIHI, YIL, ACIKLAMA FROM "
                                            "TATILGUN WHERE YIL = :YIL ORDER BY BALAMATARIHI, ID"));
    dtTatilGun->setUpdateTable(QStringLiteral("TATILGUN"), {QStringLiteral("ID")});
    dtTatilGun->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TATILGUN_ID"));
    // Ties the holidays to the current year row: YIL of the year list supplies the :YIL of the
    // query above.
    dtTatilGun->setMaster(dtTatilYil, {{QStringLiteral("YIL"), QStringLiteral("YIL")}});
    // A new holiday belongs to the year chosen in the year list.
    connect(dtTatilGun, &DataSet::newRecord, this, [this] {
        if (dtTatilYil->currentRow() >= 0 && !dtTatilYil->isEditing())
            dtTatilGun->setValue(QStringLiteral("YIL"), dtTatilYil->value(QStringLiteral("YIL")));
    });
    // Stops a holiday without a year from being stored. With an empty year list, or a year still
    // being entered, the handler above leaves YIL unset, and the user gets this message.
    dtTatilGun->setValidator([this] {
        if (!dtTatilGun->value(QStringLiteral("YIL")).isNull()) return true;
        Dmo->Mesaj(QStringLiteral("Tatil Günü için Önce Yılı Seçiniz..."));
        return false;
    });

    // Assistant of the notifications and the user's mail settings.
    auto* ust = new QHBoxLayout;
    auto* tray = new QGroupBox(QStringLiteral("Bilgilendirme- Görevlendirme"), this);
    auto* tf = new QFormLayout(tray);
    auto* sicilSatiri = new QHBoxLayout;
    traySicilNo_ = new QLineEdit(tray);
    traySicilNo_->setMaxLength(15);
    auto* traySec = ucNoktaDugmesi(tray);
    sicilSatiri->addWidget(traySicilNo_, 1);
    sicilSatiri->addWidget(traySec);
    traySure_ = new QSpinBox(tray);
    // From 0 to 1440 minutes, the length of a day.
    traySure_->setRange(0, 1440);
    trayOtoStart_ = new QCheckBox(tray);
    tf->addRow(QStringLiteral("Tray Sicil No:"), sicilSatiri);
    tf->addRow(QStringLiteral("Tray Kontrol Süre(Dakika):"), traySure_);
    tf->addRow(QStringLiteral("Tray Oto Start:"), trayOtoStart_);
    connect(traySec, &QToolButton::clicked, this, &TfrmYazilimParemetreleri::traySicilSec);
    // The assistant's settings are kept outside the database; their changes count as the card's.
    connect(traySicilNo_, &QLineEdit::textEdited, this, [this] { trayDegisti_ = true; });
    // valueChanged and toggled also fire when the program sets the value, so both handlers look at
    // dolduruluyor_. textEdited above fires for typing only and needs no such test.
    connect(traySure_, &QSpinBox::valueChanged, this, [this] {
        if (!dolduruluyor_) trayDegisti_ = true;
    });
    connect(trayOtoStart_, &QCheckBox::toggled, this, [this] {
        if (!dolduruluyor_) trayDegisti_ = true;
    });
    auto* mail = new QGroupBox(QStringLiteral("Mail"), this);
    mail->setToolTip(QStringLiteral("Mail ayarları Kişisel Parametreler penceresinden değiştirilir."));
    auto* mf = new QFormLayout(mail);
    const auto salt = [mail] {
        auto* e = new QLineEdit(mail);
        e->setReadOnly(true);
        return e;
    };
    mailHost_ = salt();
    mailGiris_ = salt();
    mailPort_ = salt();
    mailAdres_ = salt();
    mf->addRow(QStringLiteral("Host"), mailHost_);
    mf->addRow(QStringLiteral("Giriş"), mailGiris_);
    mf->addRow(QStringLiteral("Port"), mailPort_);
    mf->addRow(QStringLiteral("Adres"), mailAdres_);
    ust->addWidget(tray, 1);
    ust->addWidget(mail, 1);
    govde()->addLayout(ust);

    sayfalar_ = new QTabWidget(this);
    // All seven pages in sight at 1366 pixels.
    sayfalar_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    govde()->addWidget(sayfalar_, 1);

    // The subsystems' pages in their order, then the special holidays.
    for (const auto& sayfa : Dmo->ParametreSayfalari.sayfalar())
        sayfalar_->addTab(sayfa.kur(*this), sayfa.baslik);
    // Special holidays.
    {
        auto* w = new QSplitter(Qt::Horizontal);
        auto* yillar = new QWidget(w);
        auto* yl = new QVBoxLayout(yillar);
        yl->setContentsMargins(0, 0, 0, 0);
        auto* yilGezgin = new kivra::widgets::DataNavigator(yillar);
        yilGezgin->setDataSet(dtTatilYil);
        // Hides every navigator button except insert and delete.
        for (int b = 0; b < kivra::widgets::DataNavigator::ButtonCount; ++b)
            if (b != kivra::widgets::DataNavigator::Insert && b != kivra::widgets::DataNavigator::Delete)
                yilGezgin->action(kivra::widgets::DataNavigator::Button(b))->setVisible(false);
        // No is the default button, so pressing Enter without reading keeps the year.
        yilGezgin->setDeleteConfirmation([] {
            return Dmo->ui().question(QStringLiteral("Yıl ve Bu Yılın Tatil Günleri Silinsin mi?"),
                                      QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::No) == QMessageBox::Yes;
        });
        auto* yilIzgara = new kivra::widgets::DataGrid(yillar);
        yilIzgara->setDataSet(dtTatilYil);
        yilIzgara->setColumns({{QStringLiteral("YIL"), QStringLiteral("Yıl")}});
        yl->addWidget(yilGezgin);
        yl->addWidget(yilIzgara, 1);
        // Registered by dataset, so that gezgin() and izgara() find the controls of the holiday
        // page as they do those of the people's pages.
        gezginler_.insert(dtTatilYil, yilGezgin);
        izgaralar_.insert(dtTatilYil, yilIzgara);
        auto* gunler = new QWidget(w);
        auto* gl = new QVBoxLayout(gunler);
        gl->setContentsMargins(0, 0, 0, 0);
        auto* gunGezgin = KivraForm::kayitGezgini(gunler, dtTatilGun);
        auto* gunIzgara = new kivra::widgets::DataGrid(gunler);
        gunIzgara->setDataSet(dtTatilGun);
        gunIzgara->setColumns({{QStringLiteral("BALAMATARIHI"), QStringLiteral("Tatil Başlama Tarihi")},
                               {QStringLiteral("BITISTARIHI"), QStringLiteral("Tatil Bitiş Tarihi")},
                               {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
        gl->addWidget(gunGezgin);
        gl->addWidget(gunIzgara, 1);
        gezginler_.insert(dtTatilGun, gunGezgin);
        izgaralar_.insert(dtTatilGun, gunIzgara);
        w->setStretchFactor(0, 1);
        w->setStretchFactor(1, 4);
        sayfalar_->addTab(w, QStringLiteral("Özel Tatil Günleri"));
    }
    resize(1340, 720);
}

// Creates the dataset and the card binding of a table that holds one row. It has to come before
// any control maker for that table, because they look the binding up in kartlar_. Being listed in
// tekSatirlar_ is what makes gosterilirken open the table.
DataSet* TfrmYazilimParemetreleri::tekSatir(const QString& table, const QStringList& columns)
{
    auto* ds = new DataSet(this);
    tekSatirKur(ds, table, columns);
    // The table name serves as object name: tablo() searches by it, and gosterilirken uses it to
    // restore a missing row.
    ds->setObjectName(table);
    auto* binding = new kivra::widgets::CardBinding(ds, this);
    kartlar_.insert(ds, binding);
    tekSatirlar_.append(ds);
    // An edited representative number must also change the name shown beside it. The test looks at
    // the end of the column name, so a prefix does not matter.
    connect(binding, &kivra::widgets::CardBinding::edited, this, [this, ds](const QString& field) {
        if (field.endsWith(QLatin1String("TEMSILCISICILNO"))) temsilciGoster();
    });
    return ds;
}

// Creates the dataset of a table that lists people by SICILNO. The name is joined in from PERSONEL
// and is not a column of the table; a number without a personnel record keeps its row but has no
// name.
DataSet* TfrmYazilimParemetreleri::kisiListesi(const QString& table)
{
    auto* ds = new DataSet(this);
    ds->setSelectSql(QStringLiteral("SELECT L.ID, L.SICILNO, CAST(TRIM(P.ADI) || ' ' || TRIM(P.SOYADI) AS "
                                    "VARCHAR(36)) AS ADISOYADI FROM %1 L LEFT JOIN PERSONEL P ON P.SICILNO = "
                                    "L.SICILNO ORDER BY L.ID")
                         .arg(table));
    ds->setUpdateTable(table, {QStringLiteral("ID")});
    // Has the same columns as the list but a single row, found by ID. A column added to one
    // statement belongs in the other too.
    ds->setRefreshSql(
        QStringLiteral("SELECT L.ID, L.SICILNO, CAST(TRIM(P.ADI) || ' ' || TRIM(P.SOYADI) AS "
                       "VARCHAR(36)) AS ADISOYADI FROM %1 L LEFT JOIN PERSONEL P ON P.SICILNO = "
                       "L.SICILNO WHERE L.ID = :ID")
            .arg(table));
    // The generator's name follows from the table's: a table T needs GEN_T_ID in the database.
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_") + table + QStringLiteral("_ID"));
    ds->setObjectName(table);
    listeler_.append(ds);
    return ds;
}

// Builds the page of a dataset made by kisiListesi, a navigator above a grid, and registers both
// controls for gezgin() and izgara().
QWidget* TfrmYazilimParemetreleri::kisiSayfasi(DataSet* ds, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* gezgin = KivraForm::kayitGezgini(w, ds);
    auto* grid = new kivra::widgets::DataGrid(w);
    grid->setDataSet(ds);
    grid->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı")}});
    // The name comes from the join, so it can't be typed; sicilSec fills it after a pick.
    grid->setReadOnlyFields({QStringLiteral("ADISOYADI")});
    // The sicil number comes from the personnel picker, never typed.
    grid->setItemDelegateForColumn(
        0, new kivra::widgets::ActionDelegate([this, ds](const QModelIndex&) { sicilSec(ds); }, grid));
    l->addWidget(gezgin);
    l->addWidget(grid, 1);
    izgaralar_.insert(ds, grid);
    gezginler_.insert(ds, gezgin);
    return w;
}

kivra::widgets::CardBinding* TfrmYazilimParemetreleri::kart(DataSet* ds) const
{
    // Gives null for a dataset that tekSatir did not create. The control makers use the result
    // without a test and therefore need a dataset from tekSatir; alan() does test it.
    return kartlar_.value(ds);
}

QCheckBox* TfrmYazilimParemetreleri::anahtar(DataSet* ds, const QString& column, const QString& caption,
                                             QWidget* parent)
{
    return kart(ds)->bind(new QCheckBox(caption, parent), column);
}

QSpinBox* TfrmYazilimParemetreleri::sayi(DataSet* ds, const QString& column, QWidget* parent)
{
    auto* s = new QSpinBox(parent);
    // Set before the binding, because a QSpinBox stops at 99 by default and would cut a stored 250
    // down to 99.
    s->setRange(0, 9999);
    s->setMinimumWidth(90);
    return kart(ds)->bind(s, column);
}

QComboBox* TfrmYazilimParemetreleri::evrakCinsi(DataSet* ds, const QString& column, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setMinimumWidth(200);
    // The stored code and the shown caption are the same text. Changing a caption here would also
    // change what is stored, and rows with the old text would no longer match an entry.
    kivra::widgets::CardBinding::Codes cinsler;
    for (const QString& t : {QStringLiteral("Fatura"), QStringLiteral("İrsaliye"),
                             QStringLiteral("Kapı Çıkış"), QStringLiteral("Diğer")})
        cinsler.append({t, t});
    return kart(ds)->bindCodes(c, column, cinsler);
}

QComboBox* TfrmYazilimParemetreleri::depo(DataSet* ds, const QString& column, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setMinimumWidth(260);
    // The column keeps DEPOKODU while the user sees ADI. All depot boxes share the one list
    // dtDepo_.
    return kart(ds)->bindLookup(c, column, dtDepo_, QStringLiteral("DEPOKODU"), QStringLiteral("ADI"));
}

QWidget* TfrmYazilimParemetreleri::alan(DataSet* ds, const QString& column) const
{
    auto* binding = kart(ds);
    // Null both for a dataset without a card and for a column without a control.
    return binding ? binding->control(column) : nullptr;
}

kivra::widgets::DataGrid* TfrmYazilimParemetreleri::izgara(DataSet* ds) const
{
    return izgaralar_.value(ds);
}

kivra::widgets::DataNavigator* TfrmYazilimParemetreleri::gezgin(DataSet* ds) const
{
    return gezginler_.value(ds);
}

QLabel* TfrmYazilimParemetreleri::temsilciAdi(const QString& column) const
{
    // The key is the column name followed by ".ADI" or ".SOYADI"; any other text gives null.
    return temsilciAdlari_.value(column);
}

QWidget* TfrmYazilimParemetreleri::kaydirilan(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    // Lets the content grow with the area, and scroll bars appear only when it no longer fits. The
    // area takes ownership of the content.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    return area;
}

DataSet* TfrmYazilimParemetreleri::tablo(const QString& table) const
{
    // Covers the one-row tables and the lists of people. The two holiday datasets are in neither
    // list, so they are not found here.
    for (DataSet* ds : tekSatirlar_ + listeler_)
        if (ds->objectName() == table) return ds;
    return nullptr;
}

QList<DataSet*> TfrmYazilimParemetreleri::listeler() const
{
    // Adds the holiday datasets to the lists of people, the years before the days that depend on
    // them.
    return listeler_ + QList<DataSet*>{dtTatilYil, dtTatilGun};
}

// Adds three rows to the form: the representative's number with its pick button, the first name
// and the surname. The labels are keyed by the column name alone, so a column name must not be
// used twice, even in different tables. It should end in TEMSILCISICILNO, because the refresh
// after an edit and the locking of the button both go by that ending.
void TfrmYazilimParemetreleri::temsilciSatiri(QFormLayout* f, DataSet* ds, const QString& column,
                                              const QString& caption, const QString& adCaption,
                                              const QString& soyadCaption, QWidget* parent)
{
    auto* satir = new QHBoxLayout;
    // Filled by the personnel picker only.
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    kart(ds)->bind(e, column);
    auto* b = ucNoktaDugmesi(parent);
    // gosterilirken finds the button by this name to switch it with the edit right.
    b->setObjectName(column);
    connect(b, &QToolButton::clicked, this, [this, ds, column] { sicilSec(ds, column); });
    satir->addWidget(e, 1);
    satir->addWidget(b);
    f->addRow(caption, satir);
    auto* ad = new QLabel(parent);
    auto* soyad = new QLabel(parent);
    temsilciler_.append({ds, column});
    temsilciAdlari_.insert(column + QStringLiteral(".ADI"), ad);
    temsilciAdlari_.insert(column + QStringLiteral(".SOYADI"), soyad);
    f->addRow(adCaption, ad);
    f->addRow(soyadCaption, soyad);
}

// Looks up the names of all representatives again and writes them to their labels. It runs after
// opening, after a pick and after an edit of such a column.
void TfrmYazilimParemetreleri::temsilciGoster()
{
    for (const auto& [ds, column] : temsilciler_) {
        // Without a row or with a blank number both labels are emptied, so no name from an earlier
        // number remains.
        const QString sicil = ds->currentRow() >= 0 ? ds->text(column).trimmed() : QString();
        const AdSoyad ad = sicil.isEmpty() ? AdSoyad{} : Dmo->AdSoyadi(sicil);
        temsilciAdlari_.value(column + QStringLiteral(".ADI"))->setText(ad.Adi);
        temsilciAdlari_.value(column + QStringLiteral(".SOYADI"))->setText(ad.Soyadi);
    }
}

void TfrmYazilimParemetreleri::gosterilirken()
{
    // Without the edit right the parameters are only shown.
    const bool duzeltilebilir = Dmo->Oturum.SuperKullanici == 1 || yetki().DUZELT == 1;
    // Opened before the cards, so the depot boxes have their entries when the cards' values
    // arrive.
    dtDepo_->open();
    for (DataSet* ds : tekSatirlar_) {
        ds->open();
        // A table whose row is missing gets it back with the columns' defaults.
        if (duzeltilebilir && ds->isEmpty() && tekSatirSagla(Dmo->pData(), ds->objectName())) ds->open();
        // Set on each showing, since the user's rights may differ from those of the last one.
        kart(ds)->setReadOnly(!duzeltilebilir);
    }
    // The pick buttons are not bound to a column, so the cards' read-only state does not reach
    // them; they are switched separately.
    for (QToolButton* b : findChildren<QToolButton*>(QRegularExpression(QStringLiteral("TEMSILCISICILNO$"))))
        b->setEnabled(duzeltilebilir);
    for (DataSet* ds : listeler_ + QList<DataSet*>{dtTatilYil})
        ds->open();
    // The holidays of the current year.
    const int yil = Dmo->SunucuZamani().date().year();
    // If the list has the current year, locate makes it the current row. If it has other years
    // only, the current row stays. With no year at all there is no master row to supply :YIL, so
    // the holidays are opened by hand with, say, 2026.
    if (!dtTatilYil->locate(QStringLiteral("YIL"), yil) && dtTatilYil->currentRow() < 0) {
        dtTatilGun->setParam(QStringLiteral("YIL"), yil);
        dtTatilGun->open();
    }
    temsilciGoster();

    // While this is set, the changes made to the spin box and the check box are not taken for the
    // user's.
    dolduruluyor_ = true;
    QSettings ini(kullaniciIni(), QSettings::IniFormat);
    traySicilNo_->setText(ini.value(QStringLiteral("KivraUser/TraySicilNo")).toString());
    traySure_->setValue(ini.value(QStringLiteral("KivraUser/Sure"), 5).toInt());
    // The state comes from the autostart entry itself and not from the ini, so a change made
    // outside this window shows up.
    trayOtoStart_->setChecked(kivra::desktop::otomatikBaslatVar(asistanAdi()));
    dolduruluyor_ = false;
    // Also drops a mark left from an earlier showing; from here on only the user's changes count.
    trayDegisti_ = false;

    // The user's mail settings, shown as the personal parameters keep them (the password never).
    QSqlQuery q(Dmo->pData());
    q.prepare(QStringLiteral(
        "SELECT FIRST 1 HOST, GIRIS, PORT, MAIL FROM PERSONELPARAMETRE WHERE SICILNO = ? ORDER BY ID"));
    q.addBindValue(Dmo->Oturum.KullaniciSicilNo);
    // A missing row and a failed query are treated alike: all four boxes are emptied, so no values
    // of an earlier showing remain.
    const bool mail = q.exec() && q.next();
    mailHost_->setText(mail ? q.value(0).toString() : QString());
    mailGiris_->setText(mail ? q.value(1).toString() : QString());
    mailPort_->setText(mail ? q.value(2).toString() : QString());
    mailAdres_->setText(mail ? q.value(3).toString() : QString());
    sayfalar_->setCurrentIndex(0);
}

// Puts a picked person's number into a column of the current row. It serves both the one-row
// tables and the lists of people; they differ in when a new row is added and in how the name gets
// shown.
void TfrmYazilimParemetreleri::sicilSec(DataSet* ds, const QString& column)
{
    if (!ds->isOpen()) return;
    const PersonelSecimi secim = personelSec();
    if (!secim.secildi) return; // a picker closed without a pick changes nothing
    const bool tekSatirli = tekSatirlar_.contains(ds);
    bool ok;
    // A row already being edited is used as it is. Otherwise a one-row table gets a row only when
    // it is empty, while a list gets one when no row is current. If the dataset refuses, nothing
    // is written.
    if (tekSatirli)
        ok = ds->isEditing() || (ds->isEmpty() ? ds->append() : ds->edit());
    else
        ok = ds->isEditing() || (ds->currentRow() < 0 ? ds->append() : ds->edit());
    if (!ok) return;
    ds->setValue(column, secim.SicilNo);
    if (tekSatirli) {
        // The value was set in the dataset and not typed into the bound control, so the card has
        // to be told that it changed.
        kart(ds)->setModified(true);
        temsilciGoster();
    } else if (ds->hasField(QStringLiteral("ADISOYADI"))) {
        // The joined name does not follow the new number by itself, so it is put together here:
        // "Ali" and "Kaya" give "Ali Kaya". The cut at 36 matches the CAST in kisiListesi.
        ds->setValue(QStringLiteral("ADISOYADI"),
                     (secim.Adi.trimmed() + u' ' + secim.Soyadi.trimmed()).left(36));
    }
}

void TfrmYazilimParemetreleri::traySicilSec()
{
    auto* users = Dmo->form<TfrmUserList>();
    yetkiyleAc(users);
    // The picker keeps its last result, so without this test a cancelled pick would bring back the
    // earlier user.
    if (users->SecimOK != 1) return;
    traySicilNo_->setText(users->SicilNo);
    // setText does not emit textEdited, so the change is marked by hand.
    trayDegisti_ = true;
}

// Stores all pending changes and returns false as soon as a table refuses. The order matters: the
// assistant's settings can't be rolled back, so they are written only after the tables went
// through.
bool TfrmYazilimParemetreleri::degisiklikleriKaydet()
{
    {
        // All the tables in one unit: a refused row leaves every table as it was, and every change of
        // the window stays on screen, pending, with the refusal's message.
        kivra::db::TransactionScope birim;
        // Leaving the loop early skips commit(), so rows posted before the refused one are not
        // kept either.
        for (DataSet* ds : kaydedilmemisler())
            if (!ds->post()) return false;
        if (!birim.commit()) return false;
    }
    // What is still in edit mode after a successful save holds no change; cancelling it releases
    // the row.
    for (DataSet* ds : tekSatirlar_ + listeler())
        if (ds->isEditing()) ds->cancel(); // opened for editing, nothing changed
    if (trayDegisti_) {
        {
            // The block ends the QSettings object, which writes the file before the autostart
            // entry is touched.
            QSettings ini(kullaniciIni(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("KivraUser/TraySicilNo"), traySicilNo_->text());
            ini.setValue(QStringLiteral("KivraUser/Sure"), traySure_->value());
        }
        const QString ad = asistanAdi();
        // A ticked box writes the entry with the program's path, an unticked one removes it.
        // ProgramYolu must end with a path separator, as the name is appended directly.
        const bool ok = trayOtoStart_->isChecked()
                            ? kivra::desktop::otomatikBaslatYaz(ad, Dmo->Oturum.ProgramYolu +
                                                                        QStringLiteral("KivraAssistant"))
                            : kivra::desktop::otomatikBaslatSil(ad);
        // A failure here is only reported. The result stays true, because the tables are already
        // saved and the window may close.
        if (!ok) Dmo->ui().error(kivra::desktop::otomatikBaslatDosyasi(ad) + QStringLiteral(" yazılamadı."));
        trayDegisti_ = false;
    }
    return true;
}

// trayDegisti_ is tested beside degisiklikVar() because the assistant's settings do not live in a
// dataset. A window that is not visible ends without saving. Returning before KivraForm::done is
// what keeps a window with a refused change open.
void TfrmYazilimParemetreleri::done(int result)
{
    // Any road out stores the changes without a question; a refused one keeps the window open, the
    // changes on screen with the message.
    if (isVisible() && (degisiklikVar() || trayDegisti_) &&
        !kivra::db::inUnit(QStringLiteral("pData"), [this] { return degisiklikleriKaydet(); }))
        return;
    KivraForm::done(result);
}

void TfrmYazilimParemetreleri::kapanirken()
{
    // The rest of the program reads the new values at once.
    Dmo->dtYAZ->close();
    // Closing and opening again runs the query anew, so the shared dataset holds the stored
    // values.
    Dmo->dtYAZ->open();
    // This one is reread only if it is already in use; it is not opened here.
    if (Dmo->dtICParametre->isOpen()) Dmo->dtICParametre->refresh();
}
