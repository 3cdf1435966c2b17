/*
 * Builds a form with one line edit for each row of a fixed key table, fills the edits from the
 * "Norva" group of the session's ini file and writes them all back on acceptance. The constructor
 * records the keys in table order in keys_ and the edits by key in fields_; loading and saving
 * both walk keys_, so a key added to the table is shown, read and written without further code. A
 * key the file lacks is shown with a built-in default, and accepting the form then stores that
 * default. The window closes with an accepted result only after the file has been written without
 * an error.
 */
#include "TfrmYolTanimlari.h"
#include "Dmo.h"
#include "PencereParcalari.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QToolButton>

namespace
{

struct Alan {
    const char* key;
    const char* caption;
    bool editable;
};

// The row order here is the order on screen and the order of writing. The last member only decides
// whether the user can type into the field; the value is saved either way. A new key also needs an
// entry in editorDefault, otherwise it shows empty until the file has it.
constexpr Alan kAlanlar[] = {
    {"DataBaseName", "Database Adı", false},
    {"DataPath", "Data Dizini", false},
    {"CONFIG", "Config Dizini", false},
    {"DEFAULTSIRKET", "Güncel Şirket", false},
    {"YEREL", "Yerel Yol", false},
    {"UZAK", "Uzak Yol", true},
    {"INTERNET", "İnternet Yolu", true},
    {"TEMA", "Tema", false},
    {"RAPORPATH", "Rapor Dizini", false},
    {"BACKUPPATH", "Backup Dizini", false},
    {"DOKUMANPATH", "Dokuman Dizini", false},
    {"TEKNIKPATH", "Teknik Dosya Dizini", false},
};

// What the editor shows for a key missing from the file.
QString editorDefault(const QString& key)
{
    // The home folder is read at each call, so defaults built on it stay outside the static table,
    // which is filled once. With the home folder /home/x, root is /home/x/RIDARi7, and UZAK and
    // INTERNET become a host, a colon and /home/x/RIDARi7/DATA.
    const QString root = QDir::homePath() + QStringLiteral("/RIDARi7");
    static const QHash<QString, QString> defaults = {
        {QStringLiteral("DataBaseName"), QStringLiteral("KIVRA_DATA_TARVO.FDB")},
        {QStringLiteral("DataPath"), QStringLiteral("/DATA")},
        {QStringLiteral("CONFIG"), QStringLiteral("/KIVRA")},
        {QStringLiteral("DEFAULTSIRKET"), QStringLiteral("/VIDODIDED")},
        {QStringLiteral("RAPORPATH"), QStringLiteral("/RAPOR")},
        {QStringLiteral("BACKUPPATH"), QStringLiteral("/BACKUP")},
        {QStringLiteral("DOKUMANPATH"), QStringLiteral("/DOKUMAN")},
        {QStringLiteral("TEKNIKPATH"), QStringLiteral("/TEKNIK")},
    };
    if (key == QLatin1String("YEREL")) return root;
    if (key == QLatin1String("UZAK"))
        return QStringLiteral("192.168.1.100:") + root + QStringLiteral("/DATA");
    if (key == QLatin1String("INTERNET"))
        return QStringLiteral("xx.xxx.xxx.xxx:") + root + QStringLiteral("/DATA");
    if (key == QLatin1String("TEMA")) return QDir::homePath() + QStringLiteral("/Kivra/TEMA/Tema_7.jpg");
    return defaults.value(key);
}

} // namespace

TfrmYolTanimlari::TfrmYolTanimlari(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmYolTanimlari"));
    setWindowTitle(QStringLiteral("Setup Bilgileri"));
    araCubugu();
    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* pageLayout = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("Setup Bilgileri"), page);
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const Alan& a : kAlanlar) {
        const QString key = QLatin1String(a.key);
        auto* edit = new QLineEdit(group);
        // Read-only stops typing but not setText, so the browse buttons can still change
        // BACKUPPATH and TEMA.
        edit->setReadOnly(!a.editable);
        if (!a.editable) // read-only fields look like the window, not like something to type into
            edit->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
        edit->setMinimumWidth(380);
        // QHash has no stable order, so the list keeps the table's order beside it.
        keys_ << key;
        fields_.insert(key, edit);
        // Only these two rows get a browse button, because klasorSec and temaSec each write to one
        // fixed field. The edit takes the stretch, so the button keeps its own width.
        if (key == QLatin1String("BACKUPPATH") || key == QLatin1String("TEMA")) {
            auto* row = new QHBoxLayout;
            row->addWidget(edit, 1);
            auto* browse = ucNoktaDugmesi(group);
            connect(browse, &QToolButton::clicked, this,
                    key == QLatin1String("TEMA") ? &TfrmYolTanimlari::temaSec : &TfrmYolTanimlari::klasorSec);
            row->addWidget(browse);
            form->addRow(QString::fromUtf8(a.caption) + QLatin1Char(':'), row);
        } else {
            form->addRow(QString::fromUtf8(a.caption) + QLatin1Char(':'), edit);
        }
    }
    pageLayout->addWidget(group);
    pageLayout->addStretch();
    tabs->addTab(page, QStringLiteral("Path Tanımları"));
    govde()->addWidget(tabs);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmYolTanimlari::tamam);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    govde()->addWidget(buttons);
}

void TfrmYolTanimlari::gosterilirken()
{
    // Each call reads the file again and replaces whatever the edits held. The default applies
    // only when the key is absent; a key stored with an empty value shows as empty.
    QSettings ini(TDmo::NorvaIniYolu(Dmo->Oturum), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Norva"));
    for (const QString& key : keys_)
        fields_[key]->setText(ini.value(key, editorDefault(key)).toString());
}

void TfrmYolTanimlari::tamam()
{
    {
        QSettings ini(TDmo::NorvaIniYolu(Dmo->Oturum), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Norva"));
        // Every key is written, the read-only ones included, so after the first successful save
        // the file no longer depends on the defaults.
        for (const QString& key : keys_)
            ini.setValue(key, fields_[key]->text());
        ini.endGroup();
        // QSettings would otherwise write later, and a failure would go unnoticed. Syncing first
        // makes the status below reflect the actual write.
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            Dmo->ui().error(TDmo::NorvaIniYolu(Dmo->Oturum) + QStringLiteral(" yazılamadı."));
            // The window stays open with the typed texts, so the user can try again or cancel.
            return;
        }
    }
    accept();
}

void TfrmYolTanimlari::klasorSec()
{
    QLineEdit* field = fields_[QStringLiteral("BACKUPPATH")];
    // The browser returns an empty string when it is cancelled, and the old path is then kept.
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Backup Dizini"), field->text());
    if (!folder.isEmpty()) field->setText(folder);
}

void TfrmYolTanimlari::temaSec()
{
    QLineEdit* field = fields_[QStringLiteral("TEMA")];
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Tema"), QFileInfo(field->text()).path(),
                                     QStringLiteral("Resimler (*.jpg *.jpeg *.png *.bmp)"));
    if (!file.isEmpty()) field->setText(file);
}
