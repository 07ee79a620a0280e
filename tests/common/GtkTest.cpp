/*
 * Drives real GTK dialogs from tests. The first fixture starts an X server and GTK for the whole
 * process, and a timeout then looks for an open dialog every few milliseconds. WhenDialogOpens and
 * its relatives only queue actions; the timeout takes the front one when a dialog appears and runs
 * it inside that dialog's modal loop. The queue is shared by all tests, so the fixture's
 * destructor checks and empties it. Actions may run the main loop themselves, which is why the
 * timeout has to cope with being entered again.
 */
#include "common/GtkTest.h"

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>

#include "common/TestFiles.h"
#include "common/Xvfb.h"
#include "toolkit/UlvDialog.h"
#include "toolkit/UlvHolders.h"

// fontconfig never frees its configuration.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

// Only a wait that fails lasts this long, since RunUntil returns as soon as its condition holds.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr guint kPollMilliseconds = 2;
// Marks on a dialog: it has been given to an action; its modal loop has been told to end.
constexpr char kClaimed[] = "ulvane-test-claimed";
constexpr char kAnswered[] = "ulvane-test-answered";

// Nothing of the user's desktop may reach a test, nor the other way round.
constexpr std::pair<const char*, const char*> kEnvironment[] = {
    {"GTK2_RC_FILES", ""},
    {"GTK_MODULES", ""},
    {"GTK_IM_MODULE", "gtk-im-context-simple"},
    {"GIO_USE_VFS", "local"},
    {"GIO_USE_VOLUME_MONITOR", "unix"},
    {"GSETTINGS_BACKEND", "memory"},
    {"G_FILENAME_ENCODING", "UTF-8"},
};
constexpr const char* kHomeVariables[] = {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                                          "XDG_DATA_HOME"};

// Members are destroyed in reverse order, so the server goes before the home folder is deleted.
struct SDesktop {
  CTempFolder home;
  CXvfb server;
};

// Made before every other static object so that it outlives them all: some hold windows.
[[gnu::init_priority(101)]] std::optional<SDesktop> s_desktop;

std::deque<std::function<void(GtkWidget*)>> s_queueActions;

bool IsMarked(GtkWidget* hwndDialog, const char* pszMark) {
  return g_object_get_data(G_OBJECT(hwndDialog), pszMark) != nullptr;
}

// The value only has to be non-null; the dialog's own address serves.
void Mark(GtkWidget* hwndDialog, const char* pszMark) {
  g_object_set_data(G_OBJECT(hwndDialog), pszMark, hwndDialog);
}

std::string GetTitle(GtkWidget* hwndDialog) {
  const char* pszTitle = gtk_window_get_title(GTK_WINDOW(hwndDialog));
  return pszTitle ? pszTitle : "";
}

// Runs as a timeout and returns true throughout, because false would remove it and leave later
// dialogs unanswered.
gboolean ServeDialog(gpointer) {
  GtkWidget* hwndDialog = gtk_grab_get_current();
  // A modal dialog holds the GTK grab. One already claimed is passed over: its action may be
  // running the main loop further up the stack, and would otherwise lose the next action in the
  // queue to its own dialog.
  if (!GTK_IS_DIALOG(hwndDialog) || IsMarked(hwndDialog, kClaimed)) return true;
  // The dialog is looked at again after the action, so it is held until then.
  const TObjectPtr<GtkWidget> pDialog = HoldObject(hwndDialog);
  Mark(hwndDialog, kClaimed);
  const auto OnResponse = [](GtkWidget* hwnd, int, gpointer) { Mark(hwnd, kAnswered); };
  g_signal_connect(hwndDialog, "response", G_CALLBACK(+OnResponse), nullptr);

  if (s_queueActions.empty()) {
    ADD_FAILURE() << "Unexpected dialog \"" << GetTitle(hwndDialog) << "\"";
  } else {
    // Taken off the queue before it runs, because the action may open another dialog, which must
    // find its own action at the front.
    const auto action = std::move(s_queueActions.front());
    s_queueActions.pop_front();
    action(hwndDialog);
  }
  // Without an answer the modal loop would go on forever and hang the test. Unexpected dialogs end
  // here, and so do actions cut short by a failed ASSERT.
  if (!IsMarked(hwndDialog, kAnswered)) {
    CUlvDialog::EndDialog(hwndDialog, GTK_RESPONSE_DELETE_EVENT);
  }
  return true;
}

// The order matters: GTK reads the display and the other variables while it starts, so they are
// all set before gtk_init.
void StartGtk() {
  s_desktop.emplace();
  setenv("DISPLAY", s_desktop->server.GetDisplay().c_str(), true);
  for (const auto& [pszName, pszValue] : kEnvironment) {
    setenv(pszName, pszValue, true);
  }
  for (const char* pszName : kHomeVariables) {
    setenv(pszName, s_desktop->home.Path().c_str(), true);
  }
  // The file chooser leaks a string if it has to make the folder for its settings itself.
  std::filesystem::create_directory(s_desktop->home.Path("gtk-2.0"));
  // Has to precede gtk_init, which would otherwise take the locale from the environment.
  gtk_disable_setlocale();
  gtk_init(nullptr, nullptr);
  g_log_set_always_fatal(GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));

  // An action can open a further dialog, which has to be served before that action returns.
  const guint nSource = g_timeout_add(kPollMilliseconds, ServeDialog, nullptr);
  // GLib does not normally dispatch a source again while its callback is still running.
  g_source_set_can_recurse(g_main_context_find_source_by_id(nullptr, nSource), true);
}

// A missing control fails the test but does not stop it, so callers must handle null.
GtkWidget* FindControl(GtkWidget* hwndRoot, int nID) {
  GtkWidget* hwndControl = CUlvDialog::GetDlgItem(hwndRoot, nID);
  if (!hwndControl) ADD_FAILURE() << "No control " << nID;
  return hwndControl;
}

}  // namespace

CGtkTest::CGtkTest() {
  // Later fixtures find the desktop in place and share it.
  if (!s_desktop) StartGtk();
}

CGtkTest::~CGtkTest() {
  EXPECT_EQ(s_queueActions.size(), 0u) << "An expected dialog never opened";
  // Leftover actions would otherwise answer the dialogs of the next test.
  s_queueActions.clear();
  // The language outlives the fixture, so a test that changed it would affect those after it.
  NUlvResource::SetUILanguage(NUlvResource::kLanguageAuto);
}

void WhenDialogOpens(std::function<void(GtkWidget*)> action) {
  s_queueActions.push_back(std::move(action));
}

void AnswerDialog(int nResponse) {
  // Captured by copy, since the action runs long after this function has returned.
  WhenDialogOpens([=](GtkWidget* hwndDialog) { CUlvDialog::EndDialog(hwndDialog, nResponse); });
}

void ExpectMessageBox(const std::string& strCaption, const std::string& strText, int nButtonID) {
  WhenDialogOpens([=](GtkWidget* hwndDialog) {
    EXPECT_EQ(GetTitle(hwndDialog), strCaption);
    EXPECT_EQ(GetText(hwndDialog, kIdMessageText), strText);
    // The click comes last because it may end the dialog whose texts are compared above.
    Click(hwndDialog, nButtonID);
  });
}

void ChooseFile(const std::string& fstrPath) {
  WhenDialogOpens([path = std::filesystem::path(fstrPath)](GtkWidget* hwndDialog) {
    ASSERT_TRUE(GTK_IS_FILE_CHOOSER(hwndDialog)) << GetTitle(hwndDialog);
    GtkFileChooser* pChooser = GTK_FILE_CHOOSER(hwndDialog);
    // To open, the chooser takes the path of an existing file. A file to be saved may not exist
    // yet, so "/x/new.d88" is given as folder "/x" and name "new.d88".
    if (gtk_file_chooser_get_action(pChooser) == GTK_FILE_CHOOSER_ACTION_OPEN) {
      gtk_file_chooser_set_filename(pChooser, path.c_str());
    } else {
      gtk_file_chooser_set_current_folder(pChooser, path.parent_path().c_str());
      gtk_file_chooser_set_current_name(pChooser, path.filename().c_str());
    }
    // The chooser reads folders, and checks the name, in the background.
    ASSERT_TRUE(RunUntil([&] {
      const GCharPtr pszChosen(gtk_file_chooser_get_filename(pChooser));
      return pszChosen && path == pszChosen.get();
    })) << "Cannot choose "
        << path;
    CUlvDialog::EndDialog(hwndDialog, kIdOk);
    // The chooser can hold back its response, for instance to ask about overwriting. That question
    // is a dialog of its own, served by the timeout while this waits.
    EXPECT_TRUE(RunUntil([&] { return IsMarked(hwndDialog, kAnswered); })) << "Refused " << path;
  });
}

void Click(GtkWidget* hwndRoot, int nID) {
  // Also false for a missing control, so the button below is never null.
  ASSERT_TRUE(IsEnabled(hwndRoot, nID)) << "Cannot click control " << nID;
  gtk_button_clicked(GTK_BUTTON(FindControl(hwndRoot, nID)));
}

std::string GetText(GtkWidget* hwndRoot, int nID) {
  GtkWidget* hwndControl = FindControl(hwndRoot, nID);
  if (!hwndControl) return {};
  if (GTK_IS_LABEL(hwndControl)) return gtk_label_get_text(GTK_LABEL(hwndControl));
  if (GTK_IS_BUTTON(hwndControl)) return gtk_button_get_label(GTK_BUTTON(hwndControl));
  if (GTK_IS_ENTRY(hwndControl)) return gtk_entry_get_text(GTK_ENTRY(hwndControl));
  // A control of no kind tested above is taken for a text view. The property hands over a copy,
  // which GCharPtr frees.
  gchar* pszText = nullptr;
  g_object_get(gtk_text_view_get_buffer(GTK_TEXT_VIEW(hwndControl)), "text", &pszText, nullptr);
  return GCharPtr(pszText).get();
}

std::vector<std::string> GetItems(GtkWidget* hwndRoot, int nID) {
  GtkWidget* hwndControl = FindControl(hwndRoot, nID);
  if (!hwndControl) return {};
  GtkTreeModel* pModel = GTK_IS_COMBO_BOX(hwndControl)
                             ? gtk_combo_box_get_model(GTK_COMBO_BOX(hwndControl))
                             : gtk_tree_view_get_model(GTK_TREE_VIEW(hwndControl));
  std::vector<std::string> vectItems;
  GtkTreeIter iter;
  // The number of items read so far is the index of the next top-level row; the loop ends when
  // there is none. Column 0 must hold strings.
  while (gtk_tree_model_iter_nth_child(pModel, &iter, nullptr, vectItems.size())) {
    gchar* pszText = nullptr;
    gtk_tree_model_get(pModel, &iter, 0, &pszText, -1);
    vectItems.emplace_back(GCharPtr(pszText).get());
  }
  return vectItems;
}

bool IsEnabled(GtkWidget* hwndRoot, int nID) {
  GtkWidget* hwndControl = FindControl(hwndRoot, nID);
  return hwndControl && gtk_widget_is_sensitive(hwndControl);
}

// The condition is tested before anything is dispatched, so one that already holds runs no events.
bool RunUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // The timeout that serves dialogs keeps this from blocking for long.
    g_main_context_iteration(nullptr, true);
  }
  return true;
}

void RunPendingEvents() {
  // Waits until the server has handled all requests sent so far, so that the events they cause
  // have arrived.
  gdk_display_sync(gdk_display_get_default());
  // An ordinary idle handler has its turn after events, resizes and redraws.
  bool bIdle = false;
  const auto OnIdle = [](gpointer pbIdle) -> gboolean {
    *static_cast<bool*>(pbIdle) = true;
    // False removes the handler after its one run.
    return false;
  };
  const CMainLoopSource source(g_idle_add(OnIdle, &bIdle));
  EXPECT_TRUE(RunUntil([&] { return bIdle; }));
}
