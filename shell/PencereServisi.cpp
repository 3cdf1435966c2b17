// Services every window uses: messages, positions, keys, grids, toolbars and dataset statements.
#include "PencereServisi.h"
#include "Dmo.h"
#include "FormRegistry.h"
#include "PencereAcici.h"
#include "TfrmMessages.h"

#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"

#include "platform/ribbon/Tema.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>
#include <QWindow>

PencereServisi::PencereServisi(TDmo& dmo) : dmo_(dmo) {}

PencereServisi::~PencereServisi() = default;

// Drops the three cached procedures. Each is created again on its next use, so calling this does
// not end the service's working life.
void PencereServisi::birak()
{
    prFormPosition_.reset();
    prFormPositionWrite_.reset();
    prSonKullanilanYaz_.reset();
}

void PencereServisi::Mesaj(const QString& satir1, const QString& satir2, const QString& satir3)
{
    auto* window = dmo_.form<TfrmMessages>();
    window->satirlar(satir1, satir2, satir3);
    dmo_.ui().showModal(window);
}

void PencereServisi::FormAktif()
{
    Mesaj(QStringLiteral("Şu anda bu Form Aktif Olarak Kullanılmaktadır."),
          QStringLiteral("Bu Formu Tekrar Çağıramassınız....."), QString());
}

void PencereServisi::FormPosition(QWidget* window, int formCode)
{
    // The procedure object is built on first use and kept; later calls only replace its
    // parameters.
    if (!prFormPosition_)
        prFormPosition_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("PR_FORMPOSITION"),
            QStringList{QStringLiteral("SICILNO"), QStringLiteral("FORMID")}, true);
    auto& proc = *prFormPosition_;
    proc.setParam(QStringLiteral("SICILNO"), dmo_.Oturum.KullaniciSicilNo);
    proc.setParam(QStringLiteral("FORMID"), formCode);
    // A failed call leaves the window where it is, so a missing position never stops it from
    // opening.
    if (!proc.exec()) return;
    const int top = proc.out(QStringLiteral("TT")).toInt();
    // A top of 0 counts as no stored position, and a null TT also converts to 0. The window then
    // keeps both its place and its size.
    if (top == 0) return;
    window->move(proc.out(QStringLiteral("LL")).toInt(), top);
    window->resize(proc.out(QStringLiteral("WW")).toInt(), proc.out(QStringLiteral("HH")).toInt());
}

void PencereServisi::FormPositionWrite(QWidget* window, int formCode)
{
    if (!prFormPositionWrite_)
        prFormPositionWrite_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("PR_FORMPOSITIONWRITE"),
            QStringList{QStringLiteral("SNO"), QStringLiteral("FORMID"), QStringLiteral("TP"),
                        QStringLiteral("LE"), QStringLiteral("HE"), QStringLiteral("WI")});
    auto& proc = *prFormPositionWrite_;
    proc.setParam(QStringLiteral("SNO"), dmo_.Oturum.KullaniciSicilNo);
    proc.setParam(QStringLiteral("FORMID"), formCode);
    // x() and y() include the window frame while width() and height() leave it out. FormPosition
    // restores with move() and resize(), which use the same measures, so the window does not drift
    // between showings.
    proc.setParam(QStringLiteral("TP"), window->y());
    proc.setParam(QStringLiteral("LE"), window->x());
    proc.setParam(QStringLiteral("HE"), window->height());
    proc.setParam(QStringLiteral("WI"), window->width());
    kivra::db::inUnit(QStringLiteral("pData"), [&proc] { return proc.exec(); }); // a unit of its own
}

void PencereServisi::TusKontrol(int key)
{
    // Escape only raises the flag here; closing is left to the code that reads KapatmaIstegi.
    if (key == Qt::Key_Escape) dmo_.Oturum.KapatmaIstegi = 1;
    // The desk tools open once their windows are registered; until then the keys do nothing.
    const auto modeless = [this](const QString& name) {
        // A null instance means there is no such window to show, and the key is ignored.
        if (QWidget* w = dmo_.formlar().instance(name)) {
            // A modal window blocks every window but those that stand on it: called up from one, the
            // desk window stands on it (without being owned by it) and can be used beside it.
            QWidget* modal = QApplication::activeModalWidget();
            // Asking for winId() forces the native window into existence; before that,
            // windowHandle() can be null and no transient parent could be set.
            w->winId();
            // With no modal window active the parent is reset to null, which also clears one left
            // from an earlier call. The window is never made its own parent.
            if (QWindow* handle = w->windowHandle())
                handle->setTransientParent(modal && modal != w ? modal->windowHandle() : nullptr);
            w->show();
            w->raise();
            w->activateWindow();
        }
    };
    if (key == Qt::Key_F10) modeless(QStringLiteral("TfrmMakroMenu"));
    if (key == Qt::Key_F9) {
        auto* calculator =
            qobject_cast<QDialog*>(dmo_.formlar().instance(QStringLiteral("TfrmHesapMakinasi")));
        // Unlike the other desk tools the calculator runs modally, so a repeated key press must
        // not start it again while it is visible.
        if (calculator && !calculator->isVisible()) dmo_.ui().showModal(calculator);
    }
    if (key == Qt::Key_F8) modeless(QStringLiteral("TfrmBirimDonusum"));
    if (key == Qt::Key_F7) modeless(QStringLiteral("TfrmSonKullanilan"));
}

void PencereServisi::FormAc(int kod)
{
    FormRegistry& formlar = dmo_.formlar();
    QWidget* makroMenu = formlar.instance(QStringLiteral("TfrmMakroMenu"));
    const FormKodTablosu::Kayit* kayit = dmo_.FormKodlari.bul(kod);
    // A code outside the table, or one whose window is not in this program yet, opens nothing.
    if (!kayit || (!formlar.contains(kayit->sinif) && !formlar.existing(kayit->sinif))) return;
    // The entry right is checked here, where every road to a window meets.
    if (!girisIzni(kod)) {
        Mesaj(QStringLiteral("Bu Pencereye Giriş Yetkiniz Bulunmamaktadır..."));
        return;
    }
    // The window is fetched only after the code and the right have passed. One that is not a
    // QDialog cannot be shown modally and opens nothing.
    auto* window = qobject_cast<QDialog*>(formlar.instance(kayit->sinif));
    if (!window) return;
    // A visible window is left alone before its entry fields are touched, so a second request
    // cannot change the mode or record it is working with.
    if (window->isVisible()) {
        FormAktif();
        return;
    }
    if (makroMenu && makroMenu->isVisible()) makroMenu->close();
    // Entry fields are written before showing because the window may read them while it opens. For
    // an undeclared name, setProperty would merely create a dynamic property and leave the member
    // unchanged, hence the warning.
    for (const auto& alan : kayit->alanlar) {
        if (window->metaObject()->indexOfProperty(alan.ad.constData()) < 0)
            qWarning("%s has no field %s", qPrintable(kayit->sinif), alan.ad.constData());
        window->setProperty(alan.ad.constData(), alan.deger);
    }
    // Recorded before showModal, which returns only when the window has closed; the title stored
    // is therefore the one it had before being shown.
    SonKullanilanYaz(kod, window->windowTitle());
    dmo_.ui().showModal(window);
}

void PencereServisi::SonKullanilanYaz(int kod, const QString& tanim)
{
    if (!prSonKullanilanYaz_)
        prSonKullanilanYaz_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("PR_SONKULLANILANYAZ"),
            QStringList{QStringLiteral("FOIDX"), QStringLiteral("TANIM"), QStringLiteral("SICILNO")});
    auto& proc = *prSonKullanilanYaz_;
    proc.setParam(QStringLiteral("FOIDX"), kod);
    // The title is cut to its first 60 characters; a shorter one is passed whole.
    proc.setParam(QStringLiteral("TANIM"), tanim.left(60));
    // A session without a user number sends null rather than an empty text.
    proc.setParam(QStringLiteral("SICILNO"), dmo_.Oturum.KullaniciSicilNo.isEmpty()
                                                 ? QVariant()
                                                 : QVariant(dmo_.Oturum.KullaniciSicilNo));
    // A unit of its own; a failed record never keeps the window closed.
    kivra::db::inUnit(QStringLiteral("pData"), [&proc] { return proc.exec(); });
}

void PencereServisi::GridSkin(kivra::widgets::DataGrid* grid)
{
    // The skin needs both the session switch and an installed izgaraKaplama function; without
    // either the grid keeps its look.
    if (dmo_.Oturum.IzgaraDefault && dmo_.izgaraKaplama) dmo_.izgaraKaplama(grid, dmo_.Oturum.RenkSemasi);
}

void PencereServisi::ToolBarSagaYasla(QWidget* panel, QWidget* toolBar)
{
    // Only x changes: a 300 wide bar in an 800 wide panel moves to 500. The position is computed
    // once, so it must be called again after the panel is resized.
    toolBar->move(panel->width() - toolBar->width(), toolBar->y());
}

void PencereServisi::ToolBarOrtala(QWidget* panel, QWidget* toolBar)
{
    // Each width is halved as an integer: a panel of 801 and a bar of 301 give 400 - 150 = 250. A
    // bar wider than the panel gets a negative x.
    toolBar->move(panel->width() / 2 - toolBar->width() / 2, toolBar->y());
}

void PencereServisi::ToolBarlarOrtala(QWidget* panel, QWidget* toolBar, QWidget*, QWidget*)
{
    ToolBarOrtala(panel, toolBar);
}

namespace
{
bool isIdentifier(const QString& name)
{
    // The first character must be a letter or underscore, so "STOK_1" passes while "1STOK", "A B"
    // and an empty name do not. The expression is static, so it is built once.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(name).hasMatch();
}
} // namespace

void PencereServisi::SQLOlustur(kivra::db::DataSet* dataSet, const QString& table, int mode,
                                const QString& orderField, const QString& keyField)
{
    // Table and field names go into the statement text: a name that is not a plain identifier is refused
    // (the dataset is left without statements) in every build.
    dataSet->close();
    dataSet->clearSql();
    if (!isIdentifier(table) || (!orderField.isEmpty() && !isIdentifier(orderField)) ||
        (!keyField.isEmpty() && !isIdentifier(keyField))) {
        qWarning("SQLOlustur: geçersiz ad reddedildi");
        return;
    }
    // Any other mode ends here with the dataset closed and its statements cleared.
    if (mode != 0 && mode != 1) return;
    // Mode 0 selects the whole table, ordered if a field is given. Mode 1 selects by key and
    // ignores the order field: table STOK with key ID gives "select * from STOK where ID=:IX", on
    // two lines. Mode 1 needs a key field, and the caller supplies IX before opening.
    QString select = QStringLiteral("select * from ") + table;
    if (mode == 0 && !orderField.isEmpty()) select += QStringLiteral("\norder by ") + orderField;
    if (mode == 1) select += QStringLiteral("\nwhere ") + keyField + QStringLiteral("=:IX");
    dataSet->setSelectSql(select);
    dataSet->setUpdateTable(table);
    dataSet->generateModifySql();
}

void PencereServisi::TabloSQLHazirla(kivra::db::DataSet* dataSet, const QString& table,
                                     const QString& orderField, int flag)
{
    dataSet->close();
    dataSet->clearSql();
    if (!isIdentifier(table) || (!orderField.isEmpty() && !isIdentifier(orderField))) {
        qWarning("TabloSQLHazirla: geçersiz ad reddedildi");
        return;
    }
    QString select = QStringLiteral("select * from ") + table;
    if (!orderField.isEmpty()) select += QStringLiteral("\norder by ") + orderField;
    dataSet->setSelectSql(select);
    dataSet->setUpdateTable(table);
    // Unlike SQLOlustur, this runs the select once during preparation. With flag 0 the modifying
    // statements are generated while the dataset is open; any other flag leaves only the select.
    // The dataset ends up closed either way, so the caller opens it for use.
    dataSet->open();
    if (flag == 0) {
        dataSet->generateModifySql();
        dataSet->edit();
    }
    dataSet->close();
}

QDateTime PencereServisi::SunucuZamani()
{
    // RDB$DATABASE is Firebird's one-row system table, so the query yields exactly one timestamp.
    // If it fails, the workstation's clock is used and the caller gets no sign of the difference.
    QSqlQuery q(dmo_.pData());
    if (q.exec(QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE")) && q.next())
        return q.value(0).toDateTime();
    return QDateTime::currentDateTime();
}

bool PencereServisi::DosyaVar(const QString& path)
{
    // A directory of that name does not count, nor does a missing path.
    return QFileInfo(path).isFile();
}

void PencereServisi::YardimGoster(int formCode)
{
    // The window's own page is tried before the general one: code 42 looks for help/42.html, then
    // help/index.html. ProgramYolu is joined without a separator, so it must end with one.
    for (const QString& name :
         {QString::number(formCode) + QStringLiteral(".html"), QStringLiteral("index.html")}) {
        const QString path = dmo_.Oturum.ProgramYolu + QStringLiteral("help/") + name;
        if (DosyaVar(path)) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
            return;
        }
    }
    Mesaj(QStringLiteral("Bu pencere için yardım bulunamadı."));
}

void PencereServisi::StilleriUygula(const QString& grupSkin, const QString& sayfaSkin, int barStilNo)
{
    // The names are stored first because the style sheet below is built from the stored values.
    dmo_.GrupStil = grupSkin;
    dmo_.SayfaStil = sayfaSkin;
    // A number without a style name is ignored and the previous bar style stays in force.
    if (!kivra::ribbon::cubukStilAdi(barStilNo).isEmpty()) dmo_.BarStyler = barStilNo;
    // Style sheets need a QApplication; under a plain QCoreApplication the choices are only
    // stored. The three parts are joined into one sheet because setStyleSheet replaces the whole
    // previous one.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        qApp->setStyleSheet(kivra::ribbon::kaplamaStili(dmo_.GrupStil, QStringLiteral("QGroupBox")) +
                            kivra::ribbon::kaplamaStili(dmo_.SayfaStil, QStringLiteral("QTabWidget")) +
                            kivra::ribbon::cubukStili(dmo_.BarStyler));
}
