#include "common/Xvfb.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "support/File.h"

CXvfb::CXvfb() {
  int anPipe[2];
  if (pipe2(anPipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
  const CFileDescriptor reader(anPipe[0]);
  CFileDescriptor writer(anPipe[1]);
  const std::string strWriter = std::to_string(writer.Get());

  m_nProcess = fork();
  if (m_nProcess == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    fcntl(writer.Get(), F_SETFD, 0);
    // The server complains about every display number that it finds taken.
    dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", strWriter.c_str(), "-screen", "0", "1280x1024x24", "-dpi",
           "96", "-nolisten", "tcp", "-noreset", "-extension", "GLX", nullptr);
    _exit(EXIT_FAILURE);
  }
  writer.Close();

  // When it is ready, the server writes its display number and a line feed.
  m_strDisplay = ":";
  for (char c; read(reader.Get(), &c, 1) == 1; m_strDisplay += c) {
    if (c == '\n') return;
  }
  Stop();
  throw std::runtime_error("Xvfb did not start");
}

CXvfb::~CXvfb() { Stop(); }

void CXvfb::Stop() {
  if (m_nProcess <= 0) return;
  kill(m_nProcess, SIGTERM);
  waitpid(m_nProcess, nullptr, 0);
}
