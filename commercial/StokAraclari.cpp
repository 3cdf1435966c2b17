/*
 * Opens a picker window through Dmo, waits for the user's choice and turns it into a plain code
 * string, with empty meaning no choice. alanaSec takes such a string and writes it into a dataset
 * field, while kayitli reads one stored row for comparison or lookup.
 */
#include "StokAraclari.h"
#include "TfrmDepoTanim.h"
#include "TfrmGirisKaliteKriterleri.h"
#include "TfrmStokBirimleri.h"
#include "TfrmStokListesi.h"

#include "platform/db/DataSet.h"
#include "platform/db/FbStatement.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"

namespace stokAraclari
{
namespace
{
template <class T> QString tanimSec()
{
    auto* p = Dmo->form<T>();
    // Set before opening, because TanimListesi reads the mode while it is being shown.
    p->GirisModu = TanimListesi::Secici;
    yetkiyleAc(p);
    return p->SecimOK == 1 ? p->Kod : QString();
}
} // namespace

QString stokSec(const QString& onceki)
{
    auto* p = Dmo->form<TfrmStokListesi>();
    p->StokKodu = onceki;
    p->CokluSecim = 0;
    yetkiyleAc(p);
    return p->SecimOK == 1 ? p->StokKodu : QString();
}

QString birimSec()
{
    return tanimSec<TfrmStokBirimleri>();
}

QString depoSec()
{
    return tanimSec<TfrmDepoTanim>();
}

QString kriterSec()
{
    return tanimSec<TfrmGirisKaliteKriterleri>();
}

bool alanaSec(kivra::db::DataSet* ds, const QString& alan, const QString& secilen)
{
    if (secilen.isEmpty() || !ds->isOpen()) return false;
    // A row already in edit is left in that state, so values entered earlier stay.
    if (!ds->isEditing() && !ds->edit()) return false;
    return ds->setValue(alan, secilen);
}

QVector<QVariant> kayitli(const QString& sql, const QVariant& id)
{
    QVector<QVariant> r;
    if (id.isNull()) return r;
    kivra::db::FbStatement q(QStringLiteral("pData"), sql);
    // A later row overwrites an earlier one, so the last row remains.
    q.fetchAll({id}, [&](QVector<QVariant>&& v) { r = std::move(v); });
    return r;
}
} // namespace stokAraclari
