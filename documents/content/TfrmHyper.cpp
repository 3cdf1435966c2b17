/*
 * Holds two read-only viewers that open a document by its code, one for its rich text and one for
 * its block diagram. On showing, each blanks its content and calls the shared dokumaniBul, which
 * opens the row or tells the user and closes the window. Only after a hit is the content loaded
 * from dtHyper, which stays open until kapanirken.
 */
#include "TfrmHyper.h"
#include "MetinEditoru.h"

#include "platform/diagram/DiagramView.h"
#include "shell/Dmo.h"

#include <QLayout>
#include <QMenuBar>
#include <QToolBar>

#include <QDate>
#include <QLabel>
#include <QMetaObject>

namespace
{
// Opens the row of a document code; false (after telling the user) when there is none.
bool dokumaniBul(kivra::db::DataSet* ds, const QString& kod, QDialog* pencere)
{
    ds->close();
    ds->setSelectSql(QStringLiteral("SELECT * FROM DOKUMANLAR WHERE DOKUMANKODU = :K"));
    ds->setParam(QStringLiteral("K"), kod);
    ds->setReadOnly(true);
    // An empty code or one over 20 characters is refused before the query runs. On success the
    // data set stays open for the caller to read.
    if (!kod.isEmpty() && kod.size() <= 20 && ds->open() && !ds->isEmpty()) return true;
    ds->close();
    Dmo->Mesaj(QStringLiteral("Dikkat Bağlantı Bulunamamıştır..."));
    // Queued because this runs while the window is still being shown; the rejection waits for the
    // event loop.
    QMetaObject::invokeMethod(pencere, "reject", Qt::QueuedConnection);
    return false;
}
} // namespace

TfrmHyper::TfrmHyper(QWidget* parent) : KivraForm(FormKodu, parent), dtHyper(new kivra::db::DataSet(this))
{
    setObjectName(QStringLiteral("frmHyper"));
    setWindowTitle(QStringLiteral("Dokuman"));
    // value(0) gives a null action when the toolbar has none, where at(0) would be out of range.
    editor_ = new MetinEditoru(this, araCubugu(), araCubugu()->actions().value(0));
    editor_->setSaltOkunur(true);
    // Supplies the values of fields named in the text, read from the open row. An unknown name or
    // a binary field gives an empty text; a date such as 5 March 2024 becomes 05.03.2024.
    editor_->belge()->setAlanDegeri([this](const QString& ad) -> QString {
        if (!dtHyper->isOpen() || !dtHyper->hasField(ad)) return {};
        const QVariant v = dtHyper->value(ad);
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        if (v.typeId() == QMetaType::QByteArray) return {};
        return v.toString().trimmed();
    });
    govde()->addWidget(editor_, 1);
    layout()->setMenuBar(editor_->menuCubugu()); // the word processor's menus on top of the window
    resize(1100, 740);
}

void TfrmHyper::gosterilirken()
{
    // Blanked before the search, so a code that is not found does not leave the previous document
    // on view.
    editor_->yukle(QString());
    if (!dokumaniBul(dtHyper, DokumanKodu.trimmed(), this)) return;
    editor_->yukle(dtHyper->text(QStringLiteral("DOKUMAN")));
    editor_->setSaltOkunur(true);
    setWindowTitle(QStringLiteral("Dokuman - ") + dtHyper->text(QStringLiteral("DOKUMANKODU")));
}

void TfrmHyper::kapanirken()
{
    dtHyper->close();
}

TfrmDiagramLink::TfrmDiagramLink(QWidget* parent)
    : KivraForm(FormKodu, parent), dtHyper(new kivra::db::DataSet(this)),
      sema_(new kivra::diagram::DiagramScene(this)), gorunum_(new kivra::diagram::DiagramView(sema_, this))
{
    setObjectName(QStringLiteral("frmDiagramLink"));
    setWindowTitle(QStringLiteral("Diagram"));
    bilgi_ = new QLabel(this);
    gorunum_->setReadOnly(true);
    govde()->addWidget(bilgi_);
    govde()->addWidget(gorunum_, 1);
    resize(900, 640);
}

void TfrmDiagramLink::gosterilirken()
{
    bilgi_->clear();
    sema_->load({});
    // The cut to 30 does not widen the limit in dokumaniBul: a code of 25 characters arrives whole
    // and is refused there.
    if (!dokumaniBul(dtHyper, DokumanKodu.trimmed().left(30), this)) return;
    bilgi_->setText(QStringLiteral("%1 - %2").arg(dtHyper->text(QStringLiteral("DOKUMANKODU")),
                                                  dtHyper->text(QStringLiteral("DOKUMANADI"))));
    // Chart and caption come from the same open row, so they belong to one document.
    sema_->load(dtHyper->value(QStringLiteral("DIAGRAM")).toByteArray());
}

void TfrmDiagramLink::kapanirken()
{
    dtHyper->close();
}
