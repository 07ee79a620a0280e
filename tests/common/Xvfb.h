// An X server of the test's own, on whichever display number is free.

#pragma once

#include <sys/types.h>

#include <string>

class CXvfb {
 public:
  // Returns once the server accepts clients, and throws if it does not start. The server ends with
  // this object or, should the test crash, with the process.
  CXvfb();
  CXvfb(const CXvfb&) = delete;
  CXvfb& operator=(const CXvfb&) = delete;
  ~CXvfb();

  // The value for DISPLAY.
  const std::string& GetDisplay() const { return m_strDisplay; }

 private:
  void Stop();

  pid_t m_nProcess;
  std::string m_strDisplay;
};
