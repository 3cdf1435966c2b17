#pragma once
#include <QMainWindow>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
struct SeritDugmesi;
namespace kivra::ribbon
{
class Ribbon;
class RibbonGroup;
} // namespace kivra::ribbon

// The user's desk after login: the ribbon with every window of the system behind its sub-menus,
// the background picture and the status bar. Every window is opened through FormAc.
class TfrmKivraMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmKivraMenu(QWidget* parent = nullptr);
    ~TfrmKivraMenu() override;

    // The logged-in user's names, copied when the window is shown.
    QString Adi;    // 15
    QString Soyadi; // 20

    // Look read from the setup ini.
    int FormRengi = 0;
    int ActiveRibon = 0;
    int UstBarStil = 1;

    // Opens the window of a form code modally, writing the code's entry fields first.
    void FormAc(int kod);
    void BosMetod() {}

    // Enables the buttons of a sub-menu by the user's rights, once per run.
    void MenuKontrol(QMenu* altMenu);
    bool MenuYetki(int kod);

    // Tables of the look.
    static const QStringList& renkSemalari(); // colour scheme by FormRengi
    static QString SkinAdi(int index);        // skin by GrupStil / SayfaStil
    static int BarStilNo(int index);          // toolbar style number by UstBarStil, -1 unknown

    static QString kurulumDosyasi(); // KivraSetup.ini
    static QString ribonDosyasi();   // KivraRibon.ini

    kivra::ribbon::Ribbon* ribbon() const { return ribbon_; }
    QComboBox* formRengiCombo() const { return formRengi_; }
    QComboBox* styleCombo() const { return style_; }
    // A sub-menu by caption (the quick-access "Kişisel" included), and a button in it.
    QMenu* altMenu(const QString& caption) const;
    QToolButton* altMenuDugmesi(const QString& caption) const;
    QAction* dugme(const QString& altMenuCaption, const QString& caption) const;
    QString durumCubugu() const;

    // Ends the program when it is stopped from outside (SIGTERM, SIGINT): no questions, pending edits are
    // dropped, windows and the connection closed, the settings written.
    void DisaridanKapat();

    // Ends the program after the close; replaced in tests.
    std::function<void(int)> programiBitir;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void MenuComboBoxChange(int index);
    void StyleComboChange(int index);

    void seridiKur();
    QMenu* altMenuEkle(kivra::ribbon::RibbonGroup* group, const QString& caption, const QColor& color,
                       bool kontrol);
    QAction* dugmeEkle(QMenu* menu, const QString& caption, int tag, int kod);
    QAction* dugmeEkle(QMenu* menu, const QString& caption, int tag, std::function<void()> eylem);
    QAction* dugmeKur(QMenu* menu, const SeritDugmesi& dugme);
    void pencereGoster(const QString& className, bool aktifKontrol);
    void superKullaniciModu();
    void bilgilendirmePaneliniEkle();

    kivra::ribbon::Ribbon* ribbon_;
    QComboBox* formRengi_ = nullptr;
    QComboBox* style_ = nullptr;
    QLabel* kullanici_ = nullptr;
    QWidget* zemin_ = nullptr;
    QList<QMenu*> altMenuler_;
    QHash<QMenu*, QToolButton*> menuDugmeleri_;
    bool gosterildi_ = false;
    bool kapaniyor_ = false;
};
