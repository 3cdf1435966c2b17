#pragma once
#include <QList>
#include <QString>
#include <deque>

// The ribbon's entries as the subsystems register them: tabs, groups of a tab, sub-menus of a group
// and their buttons. The main window builds the ribbon from them; it lists none itself.
//
//   auto& g = k.serit.grup("Kalite", "rDOFYonetimi", "Düzeltici Faaliyet Yönetimi", 10);
//   g.altMenu("mDOFYonetimi", "Düzeltici ve Önleyici Faaliyet Yönetimi", 10)
//       .superKullaniciKapali()
//       .dugme("Yeni Düzeltici Önleyici Faaliyet", 1200, 1200);

// A button: opens a form code, or shows a registered window, or does nothing yet. `tag` is the form
// code whose entry right enables it.
struct SeritDugmesi {
    QString baslik;
    int tag = 0;
    int kod = 0;
    QString pencere;
    bool aktifKontrol = false; // a window already open is told, not shown again
    bool gizli = false;
    bool yalnizSuperKullanici = false; // shown to the super-user only
    QList<SeritDugmesi> alt;           // a nested menu's buttons
    int yer = 0;                       // place among the sub-menu's buttons (see SeritAltMenusu::yer)
};

class SeritAltMenusu
{
public:
    enum class Kontrol { Her, SuperKullaniciHaric, Yok };
    SeritAltMenusu(const QString& kimlik, const QString& baslik, int sira)
        : kimlik(kimlik), baslik(baslik), sira(sira)
    {
    }

    // A button that opens a form code.
    SeritAltMenusu& dugme(const QString& baslik, int tag, int kod);
    // A button that shows a registered window.
    SeritAltMenusu& pencere(const QString& baslik, const QString& sinif, bool aktifKontrol = false);
    // A button without an action yet.
    SeritAltMenusu& bos(const QString& baslik, int tag = 0);
    SeritAltMenusu& ekle(const SeritDugmesi& dugme);
    // The place of the buttons added after this among the sub-menu's buttons, for a sub-menu that several
    // subsystems fill: buttons stand in the order of their places, then in the order they were added.
    SeritAltMenusu& yer(int yer)
    {
        yer_ = yer;
        return *this;
    }
    // Buttons are enabled by the user's entry rights when the menu opens, unless said otherwise.
    SeritAltMenusu& kontrol(Kontrol k)
    {
        kontrol_ = k;
        return *this;
    }
    // Disabled while the super-user is logged in.
    SeritAltMenusu& superKullaniciKapali()
    {
        superKullaniciKapali_ = true;
        return *this;
    }

    const QString kimlik;
    const QString baslik;
    const int sira;
    Kontrol kontrolTuru() const { return kontrol_; }
    bool superKullaniciIcinKapali() const { return superKullaniciKapali_; }
    const QList<SeritDugmesi>& dugmeler() const { return dugmeler_; }

private:
    Kontrol kontrol_ = Kontrol::Her;
    bool superKullaniciKapali_ = false;
    int yer_ = 0;
    QList<SeritDugmesi> dugmeler_;
};

class SeritGrubu
{
public:
    SeritGrubu(const QString& sekme, const QString& kimlik, const QString& baslik, int sira, bool gizli)
        : sekme(sekme), kimlik(kimlik), baslik(baslik), sira(sira), gizli(gizli)
    {
    }
    // A sub-menu of the group (the one registered before under the same identity, if any); `sira` orders
    // the sub-menus of a group.
    SeritAltMenusu& altMenu(const QString& kimlik, const QString& baslik, int sira);
    // The sub-menus in order.
    QList<const SeritAltMenusu*> altMenuler() const;

    const QString sekme;
    const QString kimlik;
    const QString baslik;
    const int sira;
    const bool gizli;

private:
    std::deque<SeritAltMenusu> altMenuler_;
};

class SeritKayitlari
{
public:
    // A tab; `sira` orders the tabs.
    void sekme(const QString& ad, int sira);
    // A group of a tab (the one registered before under the same identity, if any); `sira` orders the
    // groups of a tab.
    SeritGrubu& grup(const QString& sekme, const QString& kimlik, const QString& baslik, int sira,
                     bool gizli = false);

    QStringList sekmeler() const;
    QList<const SeritGrubu*> gruplar(const QString& sekme) const;

private:
    QList<QPair<int, QString>> sekmeler_;
    std::deque<SeritGrubu> gruplar_;
};
