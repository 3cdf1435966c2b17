/*
 * Edits the header row of one document on a bound card, then hands over to the editor of its
 * content. The showing handler loads the row by DokumanKodu and, when GirisModu is 2, puts it in
 * edit with the revision number already raised. On confirmation the row is checked, the archive
 * step and the post run in one transaction, and the editor opens only after that has been
 * committed. The card, the pickers and the save share the current row of dtDokuman, so it must
 * stay open until the window is done.
 */
#include "TfrmRevizeDokuman.h"
#include "KartKurucu.h"
#include "KayitYardimcisi.h"

#include "documents/workflow/rules/RevizyonIslemleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "shell/Dmo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

using kivra::db::DataSet;

TfrmRevizeDokuman::TfrmRevizeDokuman(QWidget* parent)
    : KivraForm(FormKodu, parent), dtDokuman(new DataSet(this))
{
    setObjectName(QStringLiteral("frmRevizeDokuman"));
    setWindowTitle(QStringLiteral("Dokuman Revizyonları"));
    araCubugu();
    yalnizCikistaSor();
    dtDokuman->setSelectSql(
        QStringLiteral("SELECT ID, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANKODU, DOKUMANADI, YAYINTARIHI, "
                       "REVIZYONTARIHI, REVIZYONNO, "
                       "OZELKODI, OZELKODII, ACIKLAMA, FORMAT FROM DOKUMANLAR WHERE DOKUMANKODU = :KOD"));
    // The row is looked up by its code but written back by ID, so the update does not depend on
    // the code shown on the card.
    dtDokuman->setUpdateTable(QStringLiteral("DOKUMANLAR"), {QStringLiteral("ID")});
    kart = new kivra::widgets::CardBinding(dtDokuman, this);

    auto* kutu = new QGroupBox(QStringLiteral("Dokuman Revizyonları"), this);
    KartKurucu k(kutu, kart);
    k.tipGrupKodu([this] { tipSec(); }, [this] { grupSec(); });
    dokumanAdi = k.yazi(QStringLiteral("Dokuman Adı"), QStringLiteral("DOKUMANADI"));
    k.tarih(QStringLiteral("Yayın Tarihi"), QStringLiteral("YAYINTARIHI"), true);
    k.tarih(QStringLiteral("Revizyon Tarihi"), QStringLiteral("REVIZYONTARIHI"));
    k.sayi(QStringLiteral("Revizyon No"), QStringLiteral("REVIZYONNO"));
    k.yazi(QStringLiteral("Ozel Dokuman Kodu I"), QStringLiteral("OZELKODI"));
    k.yazi(QStringLiteral("Ozel Dokuman Kodu II"), QStringLiteral("OZELKODII"));
    k.not_(QStringLiteral("Dokuman-Revizyon İle İlgili Açıklama"), QStringLiteral("ACIKLAMA"));
    QGroupBox* formatKutusu = nullptr;
    format = k.secenekler(QStringLiteral("Format"), QStringLiteral("FORMAT"), kayitlar::formatSecenekleri(),
                          4, &formatKutusu);
    formatKutusu->setEnabled(false); // the kind of a document does not change here
    k.zorunluNotu();

    govde()->addWidget(kutu);
    govde()->addWidget(KartKurucu::tamamIptal(
        this, [this] { tamam(); }, [this] { iptal(); }));
    resize(720, 560);
}

void TfrmRevizeDokuman::gosterilirken()
{
    // Closing first lets a form shown again with another DokumanKodu load that document. The code
    // is cut to 50 characters, the length noted beside the field in the header.
    dtDokuman->close();
    dtDokuman->setParam(QStringLiteral("KOD"), DokumanKodu.left(50));
    if (!dtDokuman->open() || dtDokuman->isEmpty()) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        // The reject is queued, so it runs from the event loop after this handler has returned and
        // not in the middle of showing the dialog.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    dokumanAdi->setEnabled(dtDokuman->value(QStringLiteral("FORMAT")).toInt() != 11);
    if (GirisModu != 2) return;
    // A revision starts at once; without the right to change the row there is nothing to do here.
    if (!dtDokuman->edit()) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // Only the edit buffer changes here: a document at revision 3 shows 4 at once, while the table
    // keeps 3 until the post. A null number counts as 0 and becomes 1.
    dtDokuman->setValue(QStringLiteral("REVIZYONNO"),
                        dtDokuman->value(QStringLiteral("REVIZYONNO")).toInt() + 1);
}

void TfrmRevizeDokuman::kapanirken()
{
    // Drops whatever was not posted, the raised revision number included. After a successful save
    // the row is no longer in edit and only the close remains.
    if (dtDokuman->isEditing()) dtDokuman->cancel();
    dtDokuman->close();
}

void TfrmRevizeDokuman::tipSec()
{
    kayitlar::secileniYaz(dtDokuman, kart, QStringLiteral("DOKUMANTIPI"), kayitlar::tipListesindenSec());
}

void TfrmRevizeDokuman::grupSec()
{
    kayitlar::secileniYaz(dtDokuman, kart, QStringLiteral("DOKUMANGRUBU"), kayitlar::grupListesindenSec());
}

bool TfrmRevizeDokuman::kaydet()
{
    if (!dtDokuman->isOpen() || dtDokuman->currentRow() < 0) return false;
    const QVariant f = dtDokuman->value(QStringLiteral("FORMAT"));
    // Texts are trimmed, so blanks alone count as missing. FORMAT must lie in 0 to 7, and null is
    // tested on its own because toInt would turn it into 0, a valid format.
    const bool eksik = dtDokuman->text(QStringLiteral("DOKUMANTIPI")).trimmed().isEmpty() ||
                       dtDokuman->text(QStringLiteral("DOKUMANGRUBU")).trimmed().isEmpty() ||
                       dtDokuman->value(QStringLiteral("YAYINTARIHI")).isNull() ||
                       dtDokuman->text(QStringLiteral("DOKUMANKODU")).trimmed().isEmpty() || f.isNull() ||
                       f.toInt() < 0 || f.toInt() > 7;
    if (eksik) {
        Dmo->Mesaj(QStringLiteral("Doldurulmamış Bölümler Mevcut.Eksik Bölümleri Lütfen Doldurunuz."));
        return false;
    }
    // A revision keeps the row as it was before this edit; the copy and the save are one unit. Neither
    // goes on while a revision request is open on the document (its completion would overwrite them).
    kivra::db::TransactionScope birim;
    {
        const int id = dtDokuman->value(QStringLiteral("ID")).toInt();
        // The archive step gets only the ID, so it has to run before the post, while the table
        // still holds the old values. With any other mode, or with no edit under way, nothing is
        // copied and only the permission to change the row is asked.
        const dokuman::IslemSonucu arsiv = GirisModu == 2 && dtDokuman->isEditing()
                                               ? dokuman::serbestRevizyonArsivle(id)
                                               : dokuman::dogrudanDegisiklikIzni(id);
        if (!arsiv.tamam) {
            // The transaction is ended before the message, so it does not stay open while the user
            // reads.
            birim.rollback();
            Dmo->ui().error(arsiv.mesaj);
            return false;
        }
    }
    // With no edit pending there is nothing to post. Confirming again after a save whose editor
    // did not open also comes this way, unless the row was put in edit again, so no second copy is
    // archived.
    if (!dtDokuman->isEditing()) return birim.commit();
    if (!dtDokuman->post()) return false; // the scope rolls the copy back
    if (!birim.commit()) {
        Dmo->ui().error(birim.lastError());
        return false;
    }
    return true;
}

void TfrmRevizeDokuman::tamam()
{
    if (!kaydet()) return;
    // The header is already committed at this point. If the editor does not open, the window stays
    // and OnayOK is not set, but the saved header remains.
    if (!kayitlar::ilkNesilEditorAc(dtDokuman->value(QStringLiteral("FORMAT")).toInt(),
                                    GirisModu == 2 ? 21 : 41, dtDokuman->value(QStringLiteral("ID")).toInt()))
        return;
    OnayOK = 1;
    accept();
}

void TfrmRevizeDokuman::iptal()
{
    if (dtDokuman->isEditing()) dtDokuman->cancel();
    reject();
}
