#pragma once
#include <functional>

class QWidget;
namespace kivra::widgets
{
class CardBinding;
}

// "İhale Detayları": a proforma's tender row bound to `kart`, with "İhale Detaylarını Kaydet.." running
// `kaydet`. The proforma and the order made from it show the same row.
QWidget* ihaleSayfasi(QWidget* parent, kivra::widgets::CardBinding* kart,
                      const std::function<void()>& kaydet);
