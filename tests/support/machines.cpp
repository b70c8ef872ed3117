/*
 * Assembles simulated PCs for whole-program tests by installing drivers and a VESA BIOS on the
 * simulator's current state. BuildGoodS3Machine sets no processor and so keeps the one already
 * there, while BuildFair386 picks its own.
 */
#include "tests/support/machines.h"

#include <string_view>

namespace machines {

sim::VesaBios S3Trio64Bios() {
  sim::VesaBios bios;
  bios.version = 0x0102;
  bios.oem_string = "S3 Incorporated. Trio64";
  // 0xFFFF ends the list and is no mode.
  bios.mode_list = {0x100, 0x110, 0x111, 0x117, 0xFFFF};
  bios.modes = {{0x100, 8, 640, 400}, {0x110, 15, 640, 480}, {0x111, 16, 640, 480},
                {0x117, 16, 1024, 768}};
  return bios;
}

void BuildGoodS3Machine() {
  sim::InstallXmsDriver({.version = 0x0300, .revision = 0x0395, .free_kb = 40000});
  // The minor version is a plain binary byte: 0x20 is 32, hence 8.32, unlike the XMS revision
  // 0x0395, whose digits read 3.95.
  sim::InstallMouseDriver(0x0820);
  sim::InstallVmpDriver();
  sim::InstallVesaBios(S3Trio64Bios());
}

void BuildFair386() {
  sim::SetCpu(sim::CpuModel::I80386);
  sim::InstallXmsDriver({.version = 0x0300, .revision = 0x0395, .free_kb = 40000});
  sim::InstallMouseDriver(0x0820);
  sim::VesaBios bios;
  bios.version = 0x0102;
  constexpr std::string_view kOemText =
      "Eighty characters of OEM text from a BIOS that has a great deal to say about its";
  static_assert(kOemText.size() == 80);
  bios.oem_string = kOemText;
  // 0x10F and 0x115 are listed here but have no record in modes below.
  bios.mode_list = {0x10D, 0x10E, 0x10F, 0x110, 0x111, 0x112,
                    0x113, 0x114, 0x115, 0x116, 0x117, 0xFFFF};
  bios.modes = {{0x10D, 15, 320, 200}, {0x10E, 16, 320, 200}, {0x110, 15, 640, 480},
                {0x111, 16, 640, 480}, {0x112, 24, 640, 480}, {0x113, 15, 800, 600},
                {0x114, 16, 800, 600}, {0x116, 15, 1024, 768}, {0x117, 16, 1024, 768}};
  sim::InstallVesaBios(bios);
}

}  // namespace machines
