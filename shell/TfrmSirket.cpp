/*
 * Shows the company table of the configuration connection and either maintains it or returns one
 * company code. Mode 1 locks the editing controls, and activating a row leads through sec to
 * SirketKodu and closes the window. In the other mode a new row passes the validator, is posted,
 * and the posted handler then creates the company's database. The flag yeniKayit_ carries the
 * "this is an insert" fact from the validator to that handler. varsayilanAta works outside the
 * table: it writes the current code to the ini file.
 */
#include "TfrmSirket.h"
#include "Dmo.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

TfrmSirket::TfrmSirket(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setWindowTitle(QStringLiteral("Şirket İşlemleri"));
    resize(900, 460);

    // Uses the pConfig connection, so the list does not depend on which company's data is open.
    dtSirket_ = new kivra::db::DataSet(this, QStringLiteral("pConfig"));
    dtSirket_->setSelectSql(QStringLiteral("SELECT SIRKETKODU, SIRKETTANIMI, SIRKETUNVANI, VERGIDAIRESI, "
                                           "VERGINO, ADRESI, ADRESII, ADRESIII, SEMTILCE, "
                                           "IL, TELEFONI, TELEFONII, FAX, SIRKETYETKILISI, YETKILIVEKILI, "
                                           "WEB, EMAIL FROM SIRKETLER ORDER BY SIRKETKODU"));
    // The code typed by the user is the key itself; no generator supplies one.
    dtSirket_->setUpdateTable(QStringLiteral("SIRKETLER"), {QStringLiteral("SIRKETKODU")});
    // The code names the company's folder.
    dtSirket_->setValidator([this] {
        // Noted before the write, while the dataset still tells an insert from an edit; the posted
        // handler relies on this flag. It is set again at each validation, so a value left by a
        // rejected row does not carry over to the next one.
        yeniKayit_ = dtSirket_->state() == kivra::db::DataSet::Insert;
        if (TDmo::GecerliSirketKodu(dtSirket_->text(QStringLiteral("SIRKETKODU")))) return true;
        Dmo->Mesaj(QStringLiteral("Şirket Kodu için Geçerli Bir Değer Tanımlayınız..."),
                   QStringLiteral("Harf, rakam, \"_\" ve \"-\" kullanılabilir (en çok 50 karakter)."));
        return false;
    });

    // A new company gets its database (by start-up's path rule) as soon as it is saved, so every listed
    // company can be opened.
    connect(dtSirket_, &kivra::db::DataSet::posted, this, [this] {
        // Saving changes to an existing company ends here; only a new row goes on to create a
        // database.
        if (!yeniKayit_) return;
        // Cleared before the long step, so one insert starts at most one creation.
        yeniKayit_ = false;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const QString hata = Dmo->SirketVeriTabaniOlustur(dtSirket_->text(QStringLiteral("SIRKETKODU")));
        // The normal cursor is back before the error box can open. An empty hata means success;
        // otherwise the handler only reports the text and does not remove the row just posted.
        QGuiApplication::restoreOverrideCursor();
        if (!hata.isEmpty()) Dmo->ui().error(hata);
    });

    const auto ikon = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
    auto* group = new QGroupBox(QStringLiteral("Şirket Listesi"), this);
    auto* groupLayout = new QVBoxLayout(group);
    navigator_ = new QToolBar(group);
    navigator_->setIconSize(QSize(16, 16));
    // Adds one icon-only button: its text is empty, so the tooltip is its only description. The
    // slots passed in capture just this, which keeps them valid after the constructor's local
    // lambdas are gone.
    const auto nav = [&](QStyle::StandardPixmap p, const QString& hint, auto slot) {
        QAction* a = navigator_->addAction(ikon(p), QString(), this, slot);
        a->setToolTip(hint);
        return a;
    };
    nav(QStyle::SP_MediaSkipBackward, QStringLiteral("Tablonun ilk kaydı..."),
        [this] { dtSirket_->first(); });
    nav(QStyle::SP_MediaSeekBackward, QStringLiteral("Tablodaki bir önceki kayıt..."),
        [this] { dtSirket_->prior(); });
    nav(QStyle::SP_MediaSeekForward, QStringLiteral("Tablodaki bir sonraki kayıt"),
        [this] { dtSirket_->next(); });
    nav(QStyle::SP_MediaSkipForward, QStringLiteral("Tablonun son kaydı..."), [this] { dtSirket_->last(); });
    navigator_->addSeparator();
    // Goes through sil rather than straight to the dataset, so that the question is asked first.
    nav(QStyle::SP_TrashIcon, QStringLiteral("Tablodaki mevcut kayıdı sil"), [this] { sil(); });
    nav(QStyle::SP_FileDialogDetailedView, QStringLiteral("Tablodaki mevcut kaydı düzenle..."),
        [this] { dtSirket_->edit(); });
    nav(QStyle::SP_DialogApplyButton, QStringLiteral("Tabldaki düzenlenmiş kaydı ekle"),
        [this] { kivra::db::postAlone(dtSirket_); });
    nav(QStyle::SP_DialogCancelButton, QStringLiteral("Tablodaki kayıtda yapılan değişiklikleri geri al..."),
        [this] { dtSirket_->cancel(); });
    nav(QStyle::SP_BrowserReload, QStringLiteral("Tablodaki değiştirilen kaydı ekle..."),
        [this] { dtSirket_->refresh(); });
    groupLayout->addWidget(navigator_);

    grid_ = new kivra::widgets::DataGrid(group);
    grid_->setDataSet(dtSirket_);
    grid_->setColumns({
        {QStringLiteral("SIRKETKODU"), QStringLiteral("Şirket Kodu")},
        {QStringLiteral("SIRKETTANIMI"), QStringLiteral("Şirket Tanımı")},
        {QStringLiteral("SIRKETUNVANI"), QStringLiteral("Şirket Ünvanı")},
        {QStringLiteral("VERGIDAIRESI"), QStringLiteral("Vergi Dairesi")},
        {QStringLiteral("VERGINO"), QStringLiteral("Vergi No")},
        {QStringLiteral("ADRESI"), QStringLiteral("Adres-I")},
        {QStringLiteral("ADRESII"), QStringLiteral("Adres-II")},
        {QStringLiteral("ADRESIII"), QStringLiteral("Adres-III")},
        {QStringLiteral("SEMTILCE"), QStringLiteral("Semt\\İlçe")},
        {QStringLiteral("IL"), QStringLiteral("İli")},
        {QStringLiteral("TELEFONI"), QStringLiteral("Telefon-I")},
        {QStringLiteral("TELEFONII"), QStringLiteral("Telefon-II")},
        {QStringLiteral("FAX"), QStringLiteral("Fax")},
        {QStringLiteral("SIRKETYETKILISI"), QStringLiteral("Şirket Yetkilisi")},
        {QStringLiteral("YETKILIVEKILI"), QStringLiteral("Yetkili Veki")},
        {QStringLiteral("WEB"), QStringLiteral("WEB Adresi")},
        {QStringLiteral("EMAIL"), QStringLiteral("email")},
    });
    // The code is typed only while the row is new; afterwards it names a folder on disk.
    grid_->dataModel()->setCellEditable([this](int row, const QString& field) {
        // Fields other than SIRKETKODU pass at once. With a new row at position 3, the code cell
        // of row 3 can be typed in while that of row 1 stays locked; once row 3 is saved its code
        // is locked too.
        return field != QLatin1String("SIRKETKODU") ||
               (dtSirket_->state() == kivra::db::DataSet::Insert && row == dtSirket_->currentRow());
    });
    groupLayout->addWidget(grid_);
    govde()->addWidget(group);
    connect(grid_, &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        // Outside pick mode, activating a row does not close the window, which leaves double
        // clicks free for editing.
        if (GirisModu == 1) sec(row);
    });

    yeni_ = dugmeEkle(QStringLiteral("Yeni Şirket(DataBase) Oluştur..."), ikon(QStyle::SP_FileIcon));
    connect(yeni_, &QAction::triggered, this, &TfrmSirket::yeniSirket);
    connect(dugmeEkle(QStringLiteral("(Default)Geçerli Şirket Ata..."), ikon(QStyle::SP_DialogYesButton)),
            &QAction::triggered, this, &TfrmSirket::varsayilanAta);
}

void TfrmSirket::gosterilirken()
{
    // Read at each showing, because one window instance serves both modes and the caller sets
    // GirisModu just before opening it.
    const bool pick = GirisModu == 1;
    navigator_->setEnabled(!pick);
    yeni_->setEnabled(!pick);
    grid_->setEditable(!pick);
    grid_->setSelectionBehavior(pick ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    dtSirket_->open();
}

void TfrmSirket::sec(int row)
{
    // If the dataset cannot move to the row, the window stays open and SirketKodu keeps its
    // earlier value.
    if (!dtSirket_->setCurrentRow(row)) return;
    // Set before secimTamam, so the caller finds the code as soon as the window has closed.
    SirketKodu = dtSirket_->text(QStringLiteral("SIRKETKODU")).left(50);
    secimTamam();
}

void TfrmSirket::yeniSirket()
{
    // The mode is tested first, so in pick mode no row is even started.
    if (GirisModu == 1 || !dtSirket_->append()) return;
    // The dataset's row number belongs to the unfiltered model, while the view shows the filter
    // model, so the index has to be translated. Column 0 is SIRKETKODU, the first in setColumns.
    // The result is invalid when a filter hides the new row, and then the selection stays where it
    // is.
    const QModelIndex cell =
        grid_->filterModel()->mapFromSource(grid_->dataModel()->index(dtSirket_->currentRow(), 0));
    // The code cell is the first to fill in.
    if (cell.isValid()) grid_->setCurrentIndex(cell);
}

void TfrmSirket::sil()
{
    // Any answer but Yes, including closing the box, keeps the row.
    if (Dmo->ui().question(QStringLiteral("Kayıt silinecektir..")) != QMessageBox::Yes) return;
    kivra::db::removeAlone(dtSirket_);
}

void TfrmSirket::varsayilanAta()
{
    // The Norva.ini that start-up reads.
    const QString path = TDmo::NorvaIniYolu(Dmo->Oturum);
    // Tested first because QSettings would otherwise create a missing file instead of reporting
    // it.
    if (!TDmo::DosyaVar(path)) {
        Dmo->ui().information(QStringLiteral("Norvi.ini dosyası bulunamamıştır..."));
        return;
    }
    const QString code = dtSirket_->text(QStringLiteral("SIRKETKODU"));
    if (!TDmo::GecerliSirketKodu(code)) return;
    QSettings ini(path, QSettings::IniFormat);
    // The part before the slash is the section: code ABC is stored as DEFAULTSIRKET=ABC under
    // [Norva].
    ini.setValue(QStringLiteral("Norva/DEFAULTSIRKET"), code);
    // setValue only changes the copy in memory. sync writes it now, so the status read next shows
    // whether the file could be written; without it the success message could appear too early.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        Dmo->ui().error(path + QStringLiteral(" yazılamadı."));
        return;
    }
    Dmo->Mesaj(QStringLiteral("Default Şirket Ataması Yapımıştır...:") + code);
}
