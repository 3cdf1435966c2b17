#include "shell/Dmo.h"
#include "shell/KabukKayit.h"
#include "shell/TfrmYolTanimlari.h"
#include "organisation/OrganisationKayit.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norva"));
    QApplication::setApplicationName(QStringLiteral("Kivra"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    TDmo dmo;
    kabukPencereleriniKaydet(dmo.formlar());
    organizasyonPencereleriniKaydet(dmo.formlar());
    dmo.DataModuleCreate();

    auto* paths = dmo.form<TfrmYolTanimlari>();
    return dmo.ui().showModal(paths) >= 0 ? 0 : 1;
}
