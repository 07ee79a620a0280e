/*
 * Checks that a main loop source is removed once its holder is destroyed, overwritten or reset.
 */
#include <gtest/gtest.h>

#include "toolkit/UlvHolders.h"

namespace {

gboolean CountOnce(gpointer pnCalls) {
  ++*static_cast<int*>(pnCalls);
  // Returning false makes GLib remove the source after this call.
  return false;
}

TEST(MainLoopSourceTest, OnlyTheSourceThatIsStillHeldRuns) {
  // Removing an unknown source is a critical message in GLib, which now ends the test.
  g_log_set_always_fatal(G_LOG_LEVEL_CRITICAL);
  int nDropped = 0;
  int nKept = 0;
  { const CMainLoopSource sourceBrief(g_idle_add(CountOnce, &nDropped)); }
  CMainLoopSource source(g_idle_add(CountOnce, &nDropped));
  source = CMainLoopSource(g_idle_add(CountOnce, &nKept));
  g_main_context_iteration(nullptr, false);
  EXPECT_EQ(nDropped, 0);
  EXPECT_EQ(nKept, 1);

  source.Reset();  // it has removed itself, and must not be removed again
  EXPECT_FALSE(source);
}

}  // namespace
