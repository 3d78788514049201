#include "model/RelativeValues.h"

#include <algorithm>
#include <cmath>

#include "model/Thermodynamics.h"

namespace cambrel {

namespace {

int LineCount(const MapModel& m) { return std::min<int>(m.NumSpeedLines, MaxLines); }

bool Usable(double divisor) { return divisor != 0 && std::isfinite(divisor); }

// Multiplies an efficiency, leaving the missing-value mark alone.
void ScaleEfficiency(float& e, double factor) {
  if (!IsMissingEfficiency(e)) e = static_cast<float>(e * factor);
}

struct ReferenceDivisors {
  double work = 0, workPerSpeed = 0;
};

ReferenceStatus CheckReference(const MapModel& m, double etaRef, ReferenceDivisors& ref) {
  if (!Usable(m.RefSpeed)) return ReferenceStatus::ZeroRefSpeed;
  if (!Usable(m.RefMassFlow)) return ReferenceStatus::ZeroRefMassFlow;
  if (!Usable(m.RefMach)) return ReferenceStatus::ZeroRefMach;
  if (!Usable(etaRef)) return ReferenceStatus::ZeroRefEfficiency;
  if (!Usable(m.RefPressureRatio - 1)) return ReferenceStatus::UnitRefPressureRatio;
  // Always the isentropic reference efficiency: the work of the reference point.
  ref.work = WorkFromPressureRatio(m, m.RefPressureRatio, m.RefEfficiency);
  ref.workPerSpeed = ref.work / m.RefSpeed;
  if (!Usable(ref.work) || !Usable(ref.workPerSpeed)) return ReferenceStatus::ZeroRefWork;
  return ReferenceStatus::Done;
}

// One direction of the reference-point conversion.
ReferenceStatus ConvertAgainstReference(MapModel& m, bool toRelative, const AxisTitleUpdate& axisTitles,
                                        double etaRef) {
  ReferenceDivisors ref;
  if (ReferenceStatus s = CheckReference(m, etaRef, ref); s != ReferenceStatus::Done) return s;
  if (axisTitles) axisTitles(toRelative);
  m.RefWork = ref.work;
  m.RefWorkPerSpeed = ref.workPerSpeed;

  const double prRise = m.RefPressureRatio - 1;
  auto value = [toRelative](float& v, double reference) {
    v = static_cast<float>(toRelative ? v / reference : v * reference);
  };
  // Efficiencies and works keep the missing-value mark.
  auto defined = [&value](float& v, double reference) {
    if (!IsMissingEfficiency(v)) value(v, reference);
  };
  auto pressureRatio = [toRelative, prRise](float& v) {
    v = static_cast<float>(toRelative ? (v - 1.0) / prRise : prRise * v + 1.0);
  };

  const int ns = LineCount(m);
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int i = 1; i <= ns; ++i) {
    value(m.GridSpeedValues[i], m.RefSpeed);
    m.SpeedValues[i] = m.GridSpeedValues[i];

    value(m.SurgeFlow[i], m.RefMassFlow);
    value(m.SurgeMach[i], m.RefMach);
    pressureRatio(m.SurgePressureRatio[i]);
    defined(m.SurgeEfficiency[i], etaRef);
    defined(m.SurgeWork[i], ref.work);
    pressureRatio(m.SurgePressureRatio2[i]);
    defined(m.SurgeEfficiency2[i], etaRef);
    defined(m.SurgeWork2[i], ref.work);

    auto points = [&](int count, TMapMatrix& flow, TMapMatrix& mach, TMapMatrix& eff, TMapMatrix& pr,
                      TMapMatrix& work, TMapMatrix& torque, TMapMatrix& eff2, TMapMatrix& pr2, TMapMatrix& work2,
                      TMapMatrix& torque2) {
      for (int j = 1; j <= count; ++j) {
        value(flow[i][j], m.RefMassFlow);
        value(mach[i][j], m.RefMach);
        defined(eff[i][j], etaRef);
        pressureRatio(pr[i][j]);
        defined(work[i][j], ref.work);
        value(torque[i][j], ref.workPerSpeed);
        defined(eff2[i][j], etaRef);
        pressureRatio(pr2[i][j]);
        defined(work2[i][j], ref.work);
        value(torque2[i][j], ref.workPerSpeed);
      }
    };
    points(nb, m.GridMassFlow, m.GridMach, m.GridEfficiency, m.GridPressureRatio, m.GridSpecificWork, m.GridTorque,
           m.GridEfficiency2, m.GridPressureRatio2, m.GridSpecificWork2, m.GridTorque2);
    points(std::min<int>(m.PointsPerSpeedLine[i], MaxPoints), m.MeasuredMassFlow, m.MeasuredMach,
           m.MeasuredEfficiency, m.MeasuredPressureRatio, m.MeasuredSpecificWork, m.MeasuredTorque,
           m.MeasuredEfficiency2, m.MeasuredPressureRatio2, m.MeasuredSpecificWork2, m.MeasuredTorque2);
  }
  if (m.CycleDataPresent) {
    const int count = std::min<int>(m.CyclePointCount, MaxPoints);
    for (int k = 1; k <= count; ++k) {
      value(m.CycleMassFlow[k], m.RefMassFlow);
      pressureRatio(m.CyclePressureRatio[k]);
      defined(m.CycleEfficiency[k], etaRef);
      value(m.CycleSpeed[k], m.RefSpeed);
    }
  }
  return ReferenceStatus::Done;
}

}  // namespace

double ReferenceEfficiency(const MapModel& m) {
  return m.PolytropicInput ? m.RefPolytropicEfficiency : m.RefEfficiency;
}

void DeRelativizeMeasuredData(MapModel& m, bool quotientForm) {
  const double eff = m.PolytropicInput ? m.DesignPolytropicEfficiency : m.DesignEfficiency;
  auto pressureRatio = [&](float& v) {
    v = static_cast<float>(quotientForm ? v * m.DesignPressureRatio : (m.DesignPressureRatio - 1) * v + 1);
  };
  const int ns = LineCount(m);
  for (int i = 1; i <= ns; ++i) {
    m.FileSpeedValues[i] = static_cast<float>(m.FileSpeedValues[i] * m.DesignSpeed);
    m.SpeedValues[i] = m.FileSpeedValues[i];
    const int count = std::min<int>(m.PointsPerSpeedLine[i], MaxPoints);
    for (int j = 1; j <= count; ++j) {
      m.MeasuredMassFlow[i][j] = static_cast<float>(m.MeasuredMassFlow[i][j] * m.DesignMassFlow);
      pressureRatio(m.MeasuredPressureRatio[i][j]);
      ScaleEfficiency(m.MeasuredEfficiency[i][j], eff);
      if (m.SecondaryDataPresent) {
        pressureRatio(m.MeasuredPressureRatio2[i][j]);
        ScaleEfficiency(m.MeasuredEfficiency2[i][j], eff);
      }
    }
  }
}

void DeRelativizeGrid(MapModel& m) {
  auto pressureRatio = [&](float& v) { v = static_cast<float>((m.DesignPressureRatio - 1) * v + 1); };
  const int ns = LineCount(m);
  for (int i = 1; i <= ns; ++i) {
    m.GridSpeedValues[i] = static_cast<float>(m.GridSpeedValues[i] * m.DesignSpeed);

    m.SurgeFlow[i] = static_cast<float>(m.SurgeFlow[i] * m.DesignMassFlow);
    m.SurgeMach[i] = static_cast<float>(MachFromCorrectedFlow(m, m.SurgeFlow[i]));
    pressureRatio(m.SurgePressureRatio[i]);
    ScaleEfficiency(m.SurgeEfficiency[i], m.DesignEfficiency);
    if (m.SecondaryDataPresent) {
      pressureRatio(m.SurgePressureRatio2[i]);
      ScaleEfficiency(m.SurgeEfficiency2[i], m.DesignEfficiency);
    }

    const int count = std::min<int>(m.GridPointsPerLine[i], MaxPoints);
    for (int j = 1; j <= count; ++j) {
      float& flow = m.GridMassFlow[i][j];
      // A flow of 0 would have no Mach number; keep it just off 0.
      if (std::abs(flow) < 1e-20f) flow = 1e-20f;
      flow = static_cast<float>(flow * m.DesignMassFlow);
      m.GridMach[i][j] = static_cast<float>(MachFromCorrectedFlow(m, flow));
      pressureRatio(m.GridPressureRatio[i][j]);
      ScaleEfficiency(m.GridEfficiency[i][j], m.DesignEfficiency);
      if (m.SecondaryDataPresent) {
        pressureRatio(m.GridPressureRatio2[i][j]);
        ScaleEfficiency(m.GridEfficiency2[i][j], m.DesignEfficiency);
      }
    }
  }
}

ReferenceStatus RelativizeMapData(MapModel& m, const AxisTitleUpdate& axisTitles, bool isentropicReference) {
  return ConvertAgainstReference(m, true, axisTitles, isentropicReference ? m.RefEfficiency : ReferenceEfficiency(m));
}

ReferenceStatus AbsoluteMapData(MapModel& m, const AxisTitleUpdate& axisTitles, bool isentropicReference) {
  return ConvertAgainstReference(m, false, axisTitles, isentropicReference ? m.RefEfficiency : ReferenceEfficiency(m));
}

}  // namespace cambrel
