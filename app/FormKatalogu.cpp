// Writes the creation script that adds the rows of the form-code tree the subsystems register (run by the
// build; the script travels inside the program with the others).
#include "AltSistemler.h"
#include "shell/AltSistemKaydi.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.sql\n", argv[0]);
        return 2;
    }
    FormRegistry pencereler;
    FormKodTablosu formKodlari;
    SeritKayitlari serit;
    AltSistemKaydi kayit{pencereler, formKodlari, serit};
    altSistemleriKaydet(kayit);
    QSaveFile out(QFile::decodeName(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(formKodlari.katalogBetigi().toUtf8()) < 0 ||
        !out.commit()) {
        std::fprintf(stderr, "%s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
