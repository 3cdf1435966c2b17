#pragma once
#include <QString>

// Results of the lookups that answer with more than one value.
struct AdSoyad {
    QString Adi;
    QString Soyadi;
};

struct DepartmanBilgisi {
    QString DT; // department name
    QString SN; // responsible person's sicil number
};

struct SurecSorumluBilgisi {
    QString SSICILNO;
    QString SADI;
};

struct DepoBakiyeBilgisi {
    double DepoBakiye = 0;
    double DepoDevir = 0;
    double GMiktar = 0;
    double CMiktar = 0;
};

struct TedarikciFiyatBilgisi {
    double MINFIYAT = 0;
    double MAXFIYAT = 0;
};

// Net, gross and other weight and volume of a stock.
struct StokFizikiBilgisi {
    double NA = 0, BA = 0, DA = 0;
    double NH = 0, BH = 0, DH = 0;
};

struct BirimOraniBilgisi {
    QString BIRIMII;
    double B2 = 0;
};

// Corrective-action settings of the software parameters (PR_DOFISLEMAYNIKIDU).
struct DOFIslemAyari {
    int KACGUN = 0; // days after which verification is due
    int D2 = 0;     // the opener is also the follow-up responsible
    int D3 = 0;     // corrective actions of other locations are locked
};

// One row of mail settings (PR_MAILPARAMETRE); PAROLA comes from the protected store.
struct MailParametresi {
    int MailTipi = 0; // 1 authenticated, 2 unauthenticated sending; 0 when the index has no row
    QString HOST;
    QString USERNAME;
    QString PAROLA;
    QString GONDERIEN;
};

struct HizmetBilgisi {
    QString ANATANIM;
    QString DETAYTANIM;
};

// A price of a stock card with its currency and unit.
struct FiyatBilgisi {
    double Fiyat = 0;
    QString ParaBirimi;
    QString Birim;
};

// Semi-finished state of a stock: 1 semi-finished, 2 final product with a recipe, -1 no recipe,
// 0 a recipe whose product type is neither.
enum YariMamulDurumu { RecetesiYok = -1, Belirsiz = 0, YariMamulUrun = 1, MamulUrun = 2 };
