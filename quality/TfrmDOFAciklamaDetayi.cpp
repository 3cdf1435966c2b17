/*
 * Shows one long text of the action open in the workflow window. AciklamaNo must be set before
 * showing, since gosterilirken() takes both caption and field from it and copies the text once;
 * later edits there do not reach this view.
 */
#include "TfrmDOFAciklamaDetayi.h"
#include "TfrmAlternatifDuzelticiFaaliyet.h"

#include "shell/Dmo.h"

#include <QPlainTextEdit>

TfrmDOFAciklamaDetayi::TfrmDOFAciklamaDetayi(QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(QStringLiteral("frmDOFAciklamaDetayi"));
    yetkiDenetimiYok();
    konumSaklanmaz();
    araCubugu();
    metin_ = new QPlainTextEdit(this);
    metin_->setReadOnly(true);
    govde()->addWidget(metin_, 1);
    resize(720, 480);
}

QString TfrmDOFAciklamaDetayi::baslik(int no)
{
    static const char* const basliklar[] = {"1.1 Açıklama Detayı", "1.2 Açıklama Detayı",
                                            "2.1 Açıklama Detayı", "2.2 Açıklama Detayı",
                                            "2.3 Açıklama Detayı", "3.1 Açıklama Detayı"};
    // Numbers start at 1 and the array at 0: 3 picks basliklar[2], "2.1 Açıklama Detayı".
    return no >= 1 && no <= 6 ? QString::fromUtf8(basliklar[no - 1]) : QString();
}

QString TfrmDOFAciklamaDetayi::alan(int no)
{
    static const char* const alanlar[] = {"GENELACIKLAMA",        "UYGUNSUZLUK",  "KOK",
                                          "FALIYETDETAYACIKLAMA", "DOFKABULACIK", "KAPATACIKLAMA"};
    return no >= 1 && no <= 6 ? QLatin1String(alanlar[no - 1]) : QString();
}

void TfrmDOFAciklamaDetayi::gosterilirken()
{
    setWindowTitle(baslik(AciklamaNo));
    // The text as it stands in the workflow window, unsaved changes included.
    const auto* akis = qobject_cast<TfrmAlternatifDuzelticiFaaliyet*>(
        Dmo->formlar().existing(QStringLiteral("TfrmAlternatifDuzelticiFaaliyet")));
    const QString f = alan(AciklamaNo);
    // Each condition guards the read below; without a workflow window, a valid number or a current
    // row, the view is emptied rather than left with an old text.
    const bool var = akis && !f.isEmpty() && akis->dtDOF->isOpen() &&
                     (akis->dtDOF->currentRow() >= 0 || akis->dtDOF->isEditing());
    metin_->setPlainText(var ? akis->dtDOF->text(f) : QString());
}
