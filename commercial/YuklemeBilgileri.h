#pragma once

class QWidget;
namespace kivra::widgets
{
class CardBinding;
}

// The loading and export details of an order or a proforma (SIPARISYUKLEME), one page of fields bound
// through `kart`, inside a scroll area for small screens.
QWidget* yuklemeBilgileriSayfasi(kivra::widgets::CardBinding* kart, QWidget* parent);
