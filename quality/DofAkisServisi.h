#pragma once
#include "quality/rules/DofAkisi.h"

class DofMailServisi;
namespace kivra::db
{
class DataSet;
}

// Runs the steps of the corrective-action workflow on the current row of an action dataset: the
// question, the ordered checks, then the step's fields, tasks and history line in one unit of work,
// and only after the commit the mails. A mail that fails is shown and recorded on the action; the step
// stays done.
class DofAkisServisi
{
public:
    explicit DofAkisServisi(DofMailServisi& mail) : mail_(mail) {}

    // Reads the management representative and the day counts of the tasks.
    void yukle();
    QString YonetimTemsilcisi;
    dofakis::GunSayilari gunler;

    enum class Sonuc {
        Reddedildi, // answered No or a check failed: nothing changed
        Yapildi,    // done, every mail sent
        PostaHatasi // done, a mail failed (shown and recorded)
    };
    // Runs step 1..11 on the current row of `dof` (in edit or not).
    Sonuc calistir(int adim, kivra::db::DataSet* dof);
    // Step 12: a related person was saved on the action; tells him by mail when he has an address.
    Sonuc kisiEklendi(kivra::db::DataSet* dof, const QString& sicilNo);

    // The task procedures.
    static bool Gorevlendirme(const QString& baglanti, const dofakis::Gorev& g, int dofId, QString* hata);
    static bool GorevOK(const QString& baglanti, int dofId, int gorevNo, QString* hata);

private:
    Sonuc postala(int adim, kivra::db::DataSet* dof, const dofakis::Etkiler& e, const QString& anaAdres);

    DofMailServisi& mail_;
};

// The window a complaint opens its corrective action in: the step-driven one when the software
// parameter AlternatifDOF is on (kept in the login state as well), else the classic one.
QString dofPenceresi();
