/*
 * Hands the command line to CUlvane and returns what Execute answers.
 */
#include "frontend/Ulvane.h"

int main(int argc, char** argv) {
  CUlvane::m_argc = argc;
  CUlvane::m_argv = argv;
  return CUlvane::Execute();
}
