// Services every window uses: messages, positions, keys, grids, toolbars and dataset statements.
#include "Dmo.h"
#include "TfrmMessages.h"

#include "platform/db/StoredProc.h"
#include "platform/widgets/DataGrid.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

// Shows messages, restores and saves window positions, handles the function keys, places toolbars
// and prepares dataset statements. The message window comes from the form registry and is shown
// through ui(), as is the calculator. Positions are kept per user and form code, so Oturum must
// hold the user's number before they are read or written. The statement builders put names
// directly into SQL text and therefore test them with isIdentifier first.
void TDmo::Mesaj(const QString& satir1, const QString& satir2, const QString& satir3)
{
    auto* window = form<TfrmMessages>();
    window->satirlar(satir1, satir2, satir3);
    ui().showModal(window);
}

void TDmo::FormAktif()
{
    Mesaj(QStringLiteral("Şu anda bu Form Aktif Olarak Kullanılmaktadır."),
          QStringLiteral("Bu Formu Tekrar Çağıramassınız....."), QString());
}

void TDmo::FormPosition(QWidget* window, int formCode)
{
    // Created on the first call and reused afterwards; just the parameters change between calls.
    if (!prFormPosition_)
        prFormPosition_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("PR_FORMPOSITION"),
            QStringList{QStringLiteral("SICILNO"), QStringLiteral("FORMID")}, true);
    auto& proc = *prFormPosition_;
    proc.setParam(QStringLiteral("SICILNO"), Oturum.KullaniciSicilNo);
    proc.setParam(QStringLiteral("FORMID"), formCode);
    if (!proc.exec()) return;
    const int top = proc.out(QStringLiteral("TT")).toInt();
    // A top of 0 means no stored position, and toInt also gives 0 for null, so the window keeps
    // its place and size.
    if (top == 0) return;
    window->move(proc.out(QStringLiteral("LL")).toInt(), top);
    window->resize(proc.out(QStringLiteral("WW")).toInt(), proc.out(QStringLiteral("HH")).toInt());
}

void TDmo::FormPositionWrite(QWidget* window, int formCode)
{
    if (!prFormPositionWrite_)
        prFormPositionWrite_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("PR_FORMPOSITIONWRITE"),
            QStringList{QStringLiteral("SNO"), QStringLiteral("FORMID"), QStringLiteral("TP"),
                        QStringLiteral("LE"), QStringLiteral("HE"), QStringLiteral("WI")});
    auto& proc = *prFormPositionWrite_;
    proc.setParam(QStringLiteral("SNO"), Oturum.KullaniciSicilNo);
    proc.setParam(QStringLiteral("FORMID"), formCode);
    // TP, LE, HE and WI take top, left, height and width, the values FormPosition reads back as
    // TT, LL, HH and WW.
    proc.setParam(QStringLiteral("TP"), window->y());
    proc.setParam(QStringLiteral("LE"), window->x());
    proc.setParam(QStringLiteral("HE"), window->height());
    proc.setParam(QStringLiteral("WI"), window->width());
    proc.exec(); // committed with the statement
}

void TDmo::TusKontrol(int key)
{
    // Only sets a request in the login state; no window is closed here.
    if (key == Qt::Key_Escape) Oturum.KapatmaIstegi = 1;
    // The desk tools open once their windows are registered; until then the keys do nothing.
    const auto modeless = [this](const QString& name) {
        if (QWidget* w = forms_.instance(name)) {
            w->show();
            w->raise();
            w->activateWindow();
        }
    };
    if (key == Qt::Key_F10) modeless(QStringLiteral("TfrmMakroMenu"));
    if (key == Qt::Key_F9) {
        // A null or non-dialog instance makes the cast null, and the key does nothing.
        if (auto* calculator = qobject_cast<QDialog*>(forms_.instance(QStringLiteral("TfrmHesapMakinasi"))))
            ui().showModal(calculator);
    }
    if (key == Qt::Key_F8) modeless(QStringLiteral("TfrmBirimDonusum"));
    if (key == Qt::Key_F7) modeless(QStringLiteral("TfrmSonKullanilan"));
}

void TDmo::GridSkin(kivra::widgets::DataGrid* grid)
{
    // The main window sets izgaraKaplama; testing it first matters because calling an empty
    // std::function throws.
    if (Oturum.IzgaraDefault && izgaraKaplama) izgaraKaplama(grid, Oturum.RenkSemasi);
}

void TDmo::ToolBarSagaYasla(QWidget* panel, QWidget* toolBar)
{
    // Keeps the height position: in a panel 800 wide, a toolbar 300 wide moves to x = 500.
    toolBar->move(panel->width() - toolBar->width(), toolBar->y());
}

void TDmo::ToolBarOrtala(QWidget* panel, QWidget* toolBar)
{
    // With the same widths x is 400 - 150 = 250.
    toolBar->move(panel->width() / 2 - toolBar->width() / 2, toolBar->y());
}

void TDmo::ToolBarlarOrtala(QWidget* panel, QWidget* toolBar, QWidget*, QWidget*)
{
    ToolBarOrtala(panel, toolBar);
}

namespace
{
// SQL parameters can carry values but not table or field names, so names are limited to letters,
// digits, _ and $, not starting with a digit. STOKKART passes; "A B" fails.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(name).hasMatch();
}
} // namespace

void TDmo::SQLOlustur(kivra::db::DataSet* dataSet, const QString& table, int mode, const QString& orderField,
                      const QString& keyField)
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
    // Another mode leaves the dataset closed and without statements.
    if (mode != 0 && mode != 1) return;
    QString select = QStringLiteral("select * from ") + table;
    if (mode == 0 && !orderField.isEmpty()) select += QStringLiteral("\norder by ") + orderField;
    // For table STOKKART and key STOKKODU this adds "where STOKKODU=:IX"; the caller supplies IX
    // before opening. The order field is ignored in this mode.
    if (mode == 1) select += QStringLiteral("\nwhere ") + keyField + QStringLiteral("=:IX");
    dataSet->setSelectSql(select);
    dataSet->setUpdateTable(table);
    dataSet->generateModifySql();
}

void TDmo::TabloSQLHazirla(kivra::db::DataSet* dataSet, const QString& table, const QString& orderField,
                           int flag)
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
    dataSet->open();
    // Flag 0 also generates the change statements, while the dataset is open. Either way it ends
    // closed with its select text set, so the caller opens it again.
    if (flag == 0) {
        dataSet->generateModifySql();
        dataSet->edit();
    }
    dataSet->close();
}

bool TDmo::DosyaVar(const QString& path)
{
    return QFileInfo(path).isFile();
}

void TDmo::YardimGoster(int formCode)
{
    // The window's own page is tried before the general one: code 120 looks for help/120.html,
    // then help/index.html. ProgramYolu is joined without a separator, so it must end with one.
    for (const QString& name :
         {QString::number(formCode) + QStringLiteral(".html"), QStringLiteral("index.html")}) {
        const QString path = Oturum.ProgramYolu + QStringLiteral("help/") + name;
        if (DosyaVar(path)) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
            return;
        }
    }
    Mesaj(QStringLiteral("Bu pencere için yardım bulunamadı."));
}
