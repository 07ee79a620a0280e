// Owners for what GLib, Pango and cairo hand out.

#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>
#include <utility>

template <auto Release>
struct TReleaser {
  void operator()(auto* pResource) const { Release(pResource); }
};

// A pointer that is given back through the library function Release.
template <typename T, auto Release>
using THolder = std::unique_ptr<T, TReleaser<Release>>;

using GCharPtr = THolder<gchar, g_free>;
using TimerPtr = THolder<GTimer, g_timer_destroy>;
using AttrListPtr = THolder<PangoAttrList, pango_attr_list_unref>;
using CairoPtr = THolder<cairo_t, cairo_destroy>;
using CairoSurfacePtr = THolder<cairo_surface_t, cairo_surface_destroy>;

// One reference to a GObject. The constructor adopts a reference that the caller already owns.
template <typename T>
using TObjectPtr = THolder<T, g_object_unref>;

// Takes a reference of our own. This is the way to hold a widget: a new one is either floating or,
// if it is a window, owned by GTK.
template <typename T>
TObjectPtr<T> HoldObject(T* pObject) {
  return TObjectPtr<T>(pObject ? static_cast<T*>(g_object_ref_sink(pObject)) : nullptr);
}

// A timeout or an idle handler, by the id that g_timeout_add or g_idle_add returned. It is removed
// when its holder is destroyed, reset or assigned another.
class CMainLoopSource {
 public:
  CMainLoopSource() = default;
  explicit CMainLoopSource(guint nID) : m_nID(nID) {}
  CMainLoopSource(CMainLoopSource&& other) noexcept : m_nID(std::exchange(other.m_nID, 0)) {}
  CMainLoopSource& operator=(CMainLoopSource&& other) noexcept {
    Reset(std::exchange(other.m_nID, 0));
    return *this;
  }
  ~CMainLoopSource() { Reset(); }

  explicit operator bool() const { return m_nID != 0; }

  void Reset(guint nID = 0) {
    const guint nOldID = std::exchange(m_nID, nID);
    // A callback that returned false has removed its source already.
    if (nOldID != 0 && g_main_context_find_source_by_id(nullptr, nOldID)) g_source_remove(nOldID);
  }

 private:
  guint m_nID = 0;
};
