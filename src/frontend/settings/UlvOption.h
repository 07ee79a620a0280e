// One setting that can be given on the command line or kept in the settings file. An option holds
// no value of its own: it turns a text into a change of the setting, and the setting into a text.

#pragma once

#include <string>
#include <utility>

class CUlvane;

class CUlvOption {
 public:
  static constexpr char GROUP_COMMAND[] = "command";
  static constexpr char GROUP_OPTION[] = "option";

  static constexpr char OPT_DEFAULT[] = "default";
  static constexpr char OPT_SAVEENV[] = "saveenv";
  static constexpr char OPT_UILANG[] = "uilang";
  static constexpr char OPT_BASIC[] = "basic";
  static constexpr char OPT_CLOCK[] = "clock";
  static constexpr char OPT_BOOST[] = "boost";
  static constexpr char OPT_BOOSTLIM[] = "boostlim";
  static constexpr char OPT_DRIVE1[] = "drive1";
  static constexpr char OPT_DRIVE2[] = "drive2";
  static constexpr char OPT_DRIVE3[] = "drive3";
  static constexpr char OPT_DRIVE4[] = "drive4";
  static constexpr char OPT_DRIVES[] = "drives";
  static constexpr char OPT_READONLY[] = "readonly";
  static constexpr char OPT_FRAMERATE[] = "framerate";
  static constexpr char OPT_INTERLACE[] = "interlace";
  static constexpr char OPT_DIRECTINPUT[] = "directinput";
  static constexpr char OPT_IMEDISABLE[] = "imedisable";
  static constexpr char OPT_DIRECTSOUND[] = "directsound";
  static constexpr char OPT_DSOUNDFREQ[] = "dsoundfreq";
  static constexpr char OPT_DSOUNDBIT[] = "dsoundbit";
  static constexpr char OPT_DSOUNDCH[] = "dsoundch";
  static constexpr char OPT_BEEPVOLUME[] = "beepvolume";
  static constexpr char OPT_BEEPMUTE[] = "beepmute";
  static constexpr char OPT_PCGVOLUME[] = "pcgvolume";
  static constexpr char OPT_PCGMUTE[] = "pcgmute";
  static constexpr char OPT_FULLSCREEN[] = "fullscreen";
  static constexpr char OPT_PARALLEL[] = "parallel";
  static constexpr char OPT_CRTVSYNC[] = "crtvsync";
  static constexpr char OPT_WAITEMU[] = "waitemu";
  static constexpr char OPT_OLDCOMPAT[] = "oldcompat";
  static constexpr char OPT_PCGENABLE[] = "pcg";
  static constexpr char OPT_OPTIONFONT[] = "optfont";

  CUlvOption(bool bValue, bool bCommandLine, bool bEnvFile, std::string strKey,
             std::string strGroup)
      : m_bValue(bValue),
        m_bCommandLine(bCommandLine),
        m_bEnvFile(bEnvFile),
        m_strKey(std::move(strKey)),
        m_strGroup(std::move(strGroup)) {}
  virtual ~CUlvOption() = default;

  // An unknown value leaves the setting alone. With bReset the text is ignored and the setting goes
  // back to its reset value.
  virtual void Process(CUlvane& app, const std::string& strValue, bool bReset) = 0;
  // The setting as a text that Process accepts; false when the option has none to report.
  virtual bool GetCurrentStatus(CUlvane& app, std::string& strStatus) = 0;

  const bool m_bValue;        // takes a value
  const bool m_bCommandLine;  // is accepted on the command line
  const bool m_bEnvFile;      // is kept in the settings file
  const std::string m_strKey;
  const std::string m_strGroup;  // also the name of its section in the settings file
};
