// The video BIOS on int 10h and, once installed, its VESA BIOS Extensions: the
// controller information and the mode information a test describes.
#include <algorithm>

#include "platform/sim/machine.h"

namespace sim {
namespace {

void WriteControllerInfo(const VesaBios& bios, FarAddress block) {
  for (uint16_t i = 0; i < 256; ++i) ByteAt(Next(block, i)) = 0;
  const char signature[] = "VESA";
  for (uint16_t i = 0; i < 4; ++i) ByteAt(Next(block, i)) = static_cast<uint8_t>(signature[i]);
  StoreWord(Next(block, 4), bios.version);
  StoreFarPointer(Next(block, 6), bios.oem_address);
  StoreWord(Next(block, 18), 16);  // video memory in 64 KB blocks
  FarAddress list = bios.mode_list_address;
  if (bios.mode_list_place == ModeListPlace::InInfoBlock) {
    list = Next(block, bios.mode_list_block_offset);
    for (size_t i = 0; i < bios.mode_list.size(); ++i)
      StoreWord(Next(list, static_cast<uint16_t>(2 * i)), bios.mode_list[i]);
  }
  StoreFarPointer(Next(block, 14), list);
}

void WriteModeInfo(const ModeAnswer& mode, FarAddress record) {
  for (uint16_t i = 0; i < 256; ++i) ByteAt(Next(record, i)) = 0;
  StoreWord(record, 0x009B);  // supported, colour, graphics
  StoreWord(Next(record, 18), mode.x_resolution);
  StoreWord(Next(record, 20), mode.y_resolution);
  ByteAt(Next(record, 25)) = mode.bits_per_pixel;
}

}  // namespace

void VideoBios(Registers& r) {
  const std::optional<VesaBios>& vesa = Pc().vesa;
  if (!vesa) return;  // a BIOS without VBE leaves the registers as they came
  switch (r.ax) {
    case 0x4F00:  // controller information into ES:DI
      WriteControllerInfo(*vesa, {r.es, r.di});
      r.ax = vesa->info_ax;
      break;
    case 0x4F01: {  // mode information for mode CX into ES:DI
      const auto known = std::find_if(vesa->modes.begin(), vesa->modes.end(),
                                      [&](const ModeAnswer& m) { return m.mode == r.cx; });
      if (known == vesa->modes.end()) {
        r.ax = 0x014F;  // supported, failed; nothing written
      } else {
        WriteModeInfo(*known, {r.es, r.di});
        r.ax = 0x004F;
      }
      break;
    }
    default:  // the rest of the video BIOS is not modelled
      break;
  }
}

void InstallVesaBios(const VesaBios& bios) {
  Pc().vesa = bios;
  std::vector<uint8_t> oem(bios.oem_string.begin(), bios.oem_string.end());
  oem.push_back(bios.oem_end == OemEnd::ZeroByte ? uint8_t{0} : uint8_t{'X'});
  PokeBytes(bios.oem_address, oem);
  if (bios.mode_list_place == ModeListPlace::AtAddress) {
    for (size_t i = 0; i < bios.mode_list.size(); ++i)
      StoreWord(Next(bios.mode_list_address, static_cast<uint16_t>(2 * i)), bios.mode_list[i]);
  }
}

}  // namespace sim
