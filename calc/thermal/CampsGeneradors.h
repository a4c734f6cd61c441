#pragma once

// Ids of the fields of the air-conditioning load calculation. A field of a
// control array is its first element's id plus its index; ModelGeneradors finds
// every field by name and index as well.
namespace vorlu::calc::camp {

inline constexpr int kFiles = 7;      // orientation rows: N, S, E, O, NO, SO, NE
inline constexpr int kTransmissio = 5; // VIDRE, PARET, TABIC, FORJAT, TERRA
inline constexpr int kGrups = 4;      // people groups

enum : int {
    // General data
    cboUbicacio,
    cboMes,
    cboIDA,
    lblIDA,
    cboHSolar,
    txtSuperficie,
    txtVolumen,
    txtPersones,
    txtM3HPers,
    cboTExterior,
    txtHRExt,
    txtGRKExt,
    cboTInterior,
    cboHRInt,
    txtGRKInt,
    txtBSDif,
    txtHRDif,
    txtGRKDif,
    optEstiu,
    optHivern,
    // Solar radiation through windows and skylights
    chkRSMetalicF,
    cboRSTVidre = chkRSMetalicF + kFiles,
    txtRSSupF = cboRSTVidre + kFiles,
    txtRSRadF = txtRSSupF + kFiles,
    txtRSFactorF = txtRSRadF + kFiles,
    txtRSKcalF = txtRSFactorF + kFiles,
    txtRSSupC = txtRSKcalF + kFiles,
    txtRSRadC,
    txtRSFactorC,
    txtRSKcalC,
    txtTotRS,
    // Exterior walls, doors and roof
    cboRTDEPa,
    txtRTSupPa = cboRTDEPa + kFiles,
    txtRTDTEPa = txtRTSupPa + kFiles,
    txtRTUPa = txtRTDTEPa + kFiles,
    txtRTKcalPa = txtRTUPa + kFiles,
    txtRTSupPo = txtRTKcalPa + kFiles,
    txtRTDTEPo = txtRTSupPo + kFiles,
    txtRTUPo = txtRTDTEPo + kFiles,
    txtRTKcalPo = txtRTUPo + kFiles,
    optRTSolS = txtRTKcalPo + kFiles,
    optRTOmbraS,
    cboRTDES,
    txtRTSupS,
    txtRTDTES,
    txtRTUS,
    txtRTKcalS,
    txtTotRT,
    // Transmission through glazing, partitions, slab and floor
    cboTVidre,
    cboTParet,
    cboTTabic,
    cboTForjat,
    cboTTerra,
    txtTRSup,
    txtTRGu = txtTRSup + kTransmissio,
    txtTRU = txtTRGu + kTransmissio,
    txtTRKcal = txtTRU + kTransmissio,
    txtTotT = txtTRKcal + kTransmissio,
    // Internal (sensible) heat
    cboCIPer,
    txtCIPersones = cboCIPer + kGrups,
    txtCICalor = txtCIPersones + kGrups,
    txtCIKcal = txtCICalor + kGrups,
    txtCILlums = txtCIKcal + kGrups,
    txtCIKcalLlums,
    txtCIForca, // named "txtCIForça"
    txtCIKcalForca, // named "txtCIKcalForça"
    txtCIAI,
    txtCIKcalAI,
    txtCIAV,
    txtCIKcalAV,
    txtTotCI,
    txtFSCI,
    txtTotCIE,
    // Latent heat
    cboCLPer,
    txtCLPersones = cboCLPer + kGrups,
    txtCLCalor = txtCLPersones + kGrups,
    txtCLKcal = txtCLCalor + kGrups,
    txtCLAI = txtCLKcal + kGrups,
    txtCLKcalAI,
    txtCLAV,
    txtCLKcalAV,
    txtTotCL,
    txtFSCL,
    txtTotCLE,
    // Effective total load
    txtTotGeneradors,
    txtTotGeneradorsKw,
    kCount
};

} // namespace vorlu::calc::camp
