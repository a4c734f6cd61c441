#!/usr/bin/python3
"""Writes the reference tables of the calculations, one CSV per table, into data/reference/.

Usage: make_reference_data.py [SOURCE_FOLDER] [TARGET_FOLDER]
       make_reference_data.py --check [SOURCE_FOLDER]
  SOURCE_FOLDER holds the extracts (default: data/reference/sources/ of the
  repository); TARGET_FOLDER receives the tables (default: data/reference/).
  --check runs the model checks (tilt model against the CTE reference climates,
  each capital's horizontal year against its zone's, the districts' radiation
  methods against the Spanish locations left out in turn) and exits 1 when one fails.

Each table file is UTF-8, comma-separated, "\\n" line ends, a header of the
table's column names, "." as the decimal separator, an empty field for Null.
The build compiles them into the database library; createBaseDatabase inserts
them after the schema. gaps.csv lists what the extracts lack and how each
such value was derived (a stated method, its error on the Spanish locations in
data/SOURCES.md); nothing is filled with a guess.

Units: kcal/h and kcal/(h m2 K) (W x 0.8598), degrees C, MJ/m2 per day.
Keys the calculations compare for equality (ExtVerano + correction, ETDiaria,
DifTemp, the hours) are whole numbers. Only the standard library is used, and
every figure is rounded half away from zero, so a re-run writes the same bytes.
"""

import cmath
import csv
import math
import os
import sys
from decimal import ROUND_HALF_UP, Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

W_TO_KCAL = 0.8598  # kcal/h per W

# The 78 names of the location map, by label index; Ubicaciones.Id = index + 1.
CAPTIONS = {
    0: "Barcelona", 1: "Tarragona", 2: "Girona", 3: "Lleida", 4: "Saragossa", 5: "Osca",
    6: "Terol", 7: "Castelló", 8: "València", 9: "Alacant", 10: "Mallorca", 11: "Ceuta",
    12: "Melilla", 13: "Càdis", 14: "Màlaga", 15: "Granada", 16: "Almeria", 17: "Múrcia",
    18: "Albacete", 19: "Jaén", 20: "Còrdova", 21: "Sevilla", 22: "Huelva", 23: "Ciudad Real",
    24: "Càceres", 25: "Badajoz", 26: "Toledo", 27: "Cuenca", 28: "Madrid", 29: "Guadalajara",
    30: "Lleó", 31: "Zamora", 32: "Salamanca", 33: "Àvila", 34: "Segòvia", 35: "Valladolid",
    36: "Soria", 37: "Palència", 38: "Burgos", 39: "La Rioja", 40: "Astúries", 41: "La Corunya",
    42: "Lugo", 43: "Orense", 44: "Pontevedra", 45: "Cantabria", 46: "Viscaia", 47: "Àlava",
    48: "Navarra", 49: "Guipúscoa", 50: "Menorca", 51: "Eivissa", 52: "Formentera",
    53: "Tenerife", 54: "La Palma", 55: "Hierro", 56: "Gomera", 57: "Gran Canaria",
    58: "Fuerteventura", 59: "Lanzarote", 60: "Oporto", 61: "Lisboa", 62: "Faro", 63: "Beja",
    64: "Setubal", 65: "Evora", 66: "Portalegre", 67: "Santarem", 68: "Leiria", 69: "Coimbra",
    70: "Castelo Branco", 71: "Guarda", 72: "Viseu", 73: "Aveiro", 74: "Braga", 75: "Villa Real",
    76: "Viana do Castelo", 77: "Bragança",
}

# Islands: the AEMET station of the monthly normals and the IDAE design station.
# Mallorca, Tenerife and Gran Canaria are their province capital's row of climate.csv.
ISLAND_STATIONS = {
    "Mallorca": (None, "B228"), "Menorca": ("B893", "B893"), "Eivissa": ("B954", "B954"),
    "Tenerife": (None, "C449C"), "La Palma": ("C139E", "C139E"), "Hierro": ("C929I", "C929I"),
    "Gran Canaria": (None, "C649I"), "Fuerteventura": ("C249I", "C249I"),
    "Lanzarote": ("C029O", "C029O"),
}
# Locations without data of their own take the nearest other location's (by the
# points of locations-78.csv): every figure, or only the summer design values.
SUBSTITUTED_WHOLLY = ("Formentera", "Gomera")
SUBSTITUTED_SUMMER = ("Ceuta",)

MONTHS = ("Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
          "Septiembre", "Octubre", "Noviembre", "Diciembre")
DAYS = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)
# Mean day of each month (Duffie & Beckman, Table 1.6.1), day of the year.
MEAN_DAY = (17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344)

# ASHRAE Handbook - Fundamentals 2009, ch. 14, Table 6: fraction of the daily
# range below the day's maximum, solar hours 1 to 24.
DAILY_RANGE_FRACTION = (0.88, 0.92, 0.95, 0.98, 1.00, 0.98, 0.91, 0.74, 0.55, 0.38, 0.23, 0.13,
                        0.05, 0.00, 0.00, 0.06, 0.14, 0.24, 0.39, 0.50, 0.59, 0.68, 0.75, 0.82)

# ASHRAE clear-sky model (Fundamentals 1997-2005): A (W/m2), B, C for the 21st of each month.
CLEAR_SKY = ((1202, 0.141, 0.103), (1187, 0.142, 0.104), (1164, 0.149, 0.109),
             (1130, 0.164, 0.120), (1106, 0.177, 0.130), (1092, 0.185, 0.137),
             (1093, 0.186, 0.138), (1107, 0.182, 0.134), (1136, 0.165, 0.121),
             (1166, 0.152, 0.111), (1190, 0.144, 0.106), (1204, 0.141, 0.103))
DAY_21 = (21, 52, 80, 111, 141, 172, 202, 233, 264, 294, 325, 355)

GROUND_REFLECTANCE = 0.2
HOURS = (12, 13, 14, 15, 16)
DIFFERENCES = range(-25, 41)
# The seven orientation codes of the thermal-load window, surface azimuth from
# south, west positive.
ORIENTATIONS = (("N", 180.0), ("S", 0.0), ("E", -90.0), ("O", 90.0), ("NO", 135.0),
                ("SO", 45.0), ("NE", -135.0))


# ---------------------------------------------------------------- helpers

def rnd(x, places=0):
    """x rounded half away from zero to `places` decimals, as Decimal."""
    q = Decimal(1).scaleb(-places)
    d = Decimal(repr(float(x))).quantize(q, rounding=ROUND_HALF_UP)
    return d + 0 if d != 0 else abs(d)  # no "-0"


def fmt(x, places=0):
    return "" if x is None else format(rnd(x, places), "f")


def read_csv(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def number(text):
    return None if text is None or text.strip() == "" else float(text)


def zone_text(zone):
    """Climate zones keep the Greek letter: a written "a" would match "A" in a
    lookup that ignores case."""
    return "α" + zone[1:] if zone[:1] in ("a", "α") else zone


def distance_km(a, b):
    la1, lo1, la2, lo2 = map(math.radians, (a[0], a[1], b[0], b[1]))
    h = math.sin((la2 - la1) / 2) ** 2 + math.cos(la1) * math.cos(la2) * math.sin((lo2 - lo1) / 2) ** 2
    return 2 * 6371.0 * math.asin(math.sqrt(h))


def write_table(folder, name, columns, rows):
    path = os.path.join(folder, name + ".csv")
    with open(path, "w", encoding="utf-8", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(columns)
        for r in rows:
            w.writerow(r)
    return len(rows)


# ---------------------------------------------------------------- sun and sky

def declination(n):
    return math.radians(23.45 * math.sin(math.radians(360.0 * (284 + n) / 365.0)))


def sunset_angle(phi, delta):
    return math.acos(max(-1.0, min(1.0, -math.tan(phi) * math.tan(delta))))


def extraterrestrial_mj(lat_deg, n):
    """Daily extraterrestrial radiation on a horizontal plane, MJ/m2 (Duffie & Beckman eq. 1.10.3)."""
    phi, delta = math.radians(lat_deg), declination(n)
    ws = sunset_angle(phi, delta)
    e0 = 1 + 0.033 * math.cos(math.radians(360.0 * n / 365.0))
    return (24 * 3600 * 1367 / math.pi) * e0 * (
        math.cos(phi) * math.cos(delta) * math.sin(ws) + ws * math.sin(phi) * math.sin(delta)) / 1e6


def day_length_h(lat_deg, n):
    return 2 * math.degrees(sunset_angle(math.radians(lat_deg), declination(n))) / 15.0


FAO_ANGSTROM = (0.25, 0.50)


def angstrom(lat_deg, month, sunshine_h):
    """Mean daily horizontal radiation of a month from mean daily sunshine,
    Angstrom-Prescott with the FAO-56 coefficients a = 0.25, b = 0.50, MJ/m2."""
    n = MEAN_DAY[month]
    a, b = FAO_ANGSTROM
    return extraterrestrial_mj(lat_deg, n) * (a + b * sunshine_h / day_length_h(lat_deg, n))


def cos_incidence(phi, delta, omega, beta, gamma):
    return (math.sin(delta) * math.sin(phi) * math.cos(beta)
            - math.sin(delta) * math.cos(phi) * math.sin(beta) * math.cos(gamma)
            + math.cos(delta) * math.cos(phi) * math.cos(beta) * math.cos(omega)
            + math.cos(delta) * math.sin(phi) * math.sin(beta) * math.cos(gamma) * math.cos(omega)
            + math.cos(delta) * math.sin(beta) * math.sin(gamma) * math.sin(omega))


class MonthDay:
    """The month's mean day at a latitude with its mean daily horizontal
    radiation split hour by hour: diffuse share by Erbs (D&B eq. 2.12.1),
    hourly ratios rt (Collares-Pereira & Rabl) and rd (Liu & Jordan), taken
    through each hour in four-minute steps and scaled to close the day."""

    STEP = 1.0  # degrees of hour angle: four minutes

    def __init__(self, lat_deg, month, h_mj):
        n = MEAN_DAY[month]
        self.phi, self.delta = math.radians(lat_deg), declination(n)
        self.h = h_mj
        ws = sunset_angle(self.phi, self.delta)
        kt = h_mj / extraterrestrial_mj(lat_deg, n)
        wsd = math.degrees(ws)
        if wsd <= 81.4:
            fd = 1.391 - 3.560 * kt + 4.189 * kt ** 2 - 2.137 * kt ** 3
        else:
            fd = 1.311 - 3.022 * kt + 3.427 * kt ** 2 - 1.821 * kt ** 3
        hd = h_mj * fd
        a = 0.409 + 0.5016 * math.sin(math.radians(wsd - 60))
        b = 0.6609 - 0.4767 * math.sin(math.radians(wsd - 60))
        raw = []
        w = -wsd + self.STEP / 2
        while w < wsd:
            om = math.radians(w)
            base = math.cos(om) - math.cos(ws)
            raw.append((om, (a + b * math.cos(om)) * base, base))
            w += self.STEP
        st = sum(r[1] for r in raw)
        sd = sum(r[2] for r in raw)
        self.steps = []
        for om, rt, rd in raw:
            i = h_mj * rt / st
            idf = hd * rd / sd
            cz = math.cos(self.phi) * math.cos(self.delta) * math.cos(om) + math.sin(self.phi) * math.sin(self.delta)
            self.steps.append((math.cos(om), math.sin(om), max(0.0, i - idf) / cz if cz > 1e-9 else 0.0, idf))
        self.diffuse = sum(s[3] for s in self.steps)

    def tilted(self, tilt_deg, azimuth_deg):
        """Mean daily radiation on the plane, MJ/m2: isotropic sky, ground 0.2 (D&B eq. 2.15.1)."""
        beta, gamma = math.radians(tilt_deg), math.radians(azimuth_deg)
        sd, cd = math.sin(self.delta), math.cos(self.delta)
        sp, cp = math.sin(self.phi), math.cos(self.phi)
        sb, cb, sg, cg = math.sin(beta), math.cos(beta), math.sin(gamma), math.cos(gamma)
        k0 = sd * sp * cb - sd * cp * sb * cg
        k1 = cd * cp * cb + cd * sp * sb * cg
        k2 = cd * sb * sg
        beam = 0.0
        for co, so, b_over_cz, _ in self.steps:
            ct = k0 + k1 * co + k2 * so
            if ct > 0.0:
                beam += b_over_cz * ct
        return beam + self.diffuse * (1 + cb) / 2 + self.h * GROUND_REFLECTANCE * (1 - cb) / 2


def tilted_day(lat_deg, month, h_mj, tilt_deg, azimuth_deg):
    return MonthDay(lat_deg, month, h_mj).tilted(tilt_deg, azimuth_deg)


def clear_sky_on_surface(month, lat_deg, solar_hour, tilt_deg, azimuth_deg):
    """ASHRAE clear-sky irradiance on a surface at a solar hour of the 21st:
    beam part, diffuse part (sky and ground, reflectance 0.2) and cos(incidence), W/m2."""
    A, B, C = CLEAR_SKY[month]
    phi, delta = math.radians(lat_deg), declination(DAY_21[month])
    om = math.radians(15.0 * (solar_hour - 12))
    sin_alt = math.cos(phi) * math.cos(delta) * math.cos(om) + math.sin(phi) * math.sin(delta)
    if sin_alt <= 0.0:
        return 0.0, 0.0, 0.0
    dn = A * math.exp(-B / sin_alt)
    beta = math.radians(tilt_deg)
    ct = cos_incidence(phi, delta, om, beta, math.radians(azimuth_deg))
    beam = dn * max(0.0, ct)
    sky = C * dn * (1 + math.cos(beta)) / 2
    ground = GROUND_REFLECTANCE * dn * (sin_alt + C) * (1 - math.cos(beta)) / 2
    return beam, sky + ground, max(0.0, ct)


# ---------------------------------------------------------------- psychrometrics (ASHRAE ch. 1)

def pressure_kpa(altitude_m):
    return 101.325 * (1 - 2.25577e-5 * altitude_m) ** 5.2559


def saturation_kpa(t):
    T = t + 273.15
    return math.exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T ** 2
                    - 1.4452093e-8 * T ** 3 + 6.5459673 * math.log(T)) / 1000.0


def relative_humidity(dry, wet, altitude_m):
    """% from the dry bulb and the coincident wet bulb at a station's altitude."""
    p = pressure_kpa(altitude_m)
    pws_wet = saturation_kpa(wet)
    ws_wet = 0.621945 * pws_wet / (p - pws_wet)
    w = ((2501 - 2.326 * wet) * ws_wet - 1.006 * (dry - wet)) / (2501 + 1.86 * dry - 4.186 * wet)
    pw = p * w / (0.621945 + w)
    return 100.0 * pw / saturation_kpa(dry)


# ---------------------------------------------------------------- harmonic method (EN ISO 13786)

MASONRY = {"density": 1800.0, "conductivity": 0.87, "heat": 1000.0}  # kg/m3, W/(m K), J/(kg K)


def wall_matrix(mass, period_s, rsi, rse):
    """Heat transfer matrix of a masonry layer of `mass` kg/m2 between its surface resistances."""
    lam, rho, c = MASONRY["conductivity"], MASONRY["density"], MASONRY["heat"]
    d = mass / rho
    delta = math.sqrt(lam * period_s / (math.pi * rho * c))
    xi = d / delta
    ch, sh, co, si = math.cosh(xi), math.sinh(xi), math.cos(xi), math.sin(xi)
    z11 = complex(ch * co, sh * si)
    z12 = -delta / (2 * lam) * complex(sh * co + ch * si, ch * si - sh * co)
    z21 = -lam / delta * complex(sh * co - ch * si, sh * co + ch * si)
    z22 = z11
    # Zsi . Zlayer . Zse with Zs = [[1, -R], [0, 1]]: only the 1-2 element is needed.
    return z12 - rsi * z22 - rse * z11 + rsi * rse * z21


def equivalent_difference(sol_air, mass, rsi, rse, inside=25.0):
    """Hourly equivalent temperature difference q(t)/U, K, of a masonry element
    under a 24-hour sol-air temperature cycle (values at solar hours 1..24)."""
    lam = MASONRY["conductivity"]
    u = 1.0 / (rsi + mass / MASONRY["density"] / lam + rse)
    n = len(sol_air)
    mean = sum(sol_air) / n
    harmonics = []
    for k in range(1, n // 2 + 1):
        ck = sum(sol_air[j] * cmath.exp(-2j * math.pi * k * (j + 1) / n) for j in range(n)) * 2 / n
        if k == n // 2:
            ck /= 2
        y = -1.0 / wall_matrix(mass, 86400.0 / k, rsi, rse)
        harmonics.append((k, ck * y / u))
    out = []
    for j in range(n):
        v = mean - inside
        for k, g in harmonics:
            v += (g * cmath.exp(2j * math.pi * k * (j + 1) / n)).real
        out.append(v)
    return out


def july_air(hour):
    return 35.0 - DAILY_RANGE_FRACTION[hour - 1] * 11.0


def sol_air_day(tilt_deg, azimuth_deg, sun=True):
    """Sol-air temperature of a dark surface (absorptance / outside coefficient
    0.052 m2K/W; long-wave 3.9 K on a horizontal surface), clear July day at 40 N,
    35 C maximum, 11 K range; in shade the air alone."""
    out = []
    for h in range(1, 25):
        t = july_air(h)
        if sun:
            beam, diffuse, _ = clear_sky_on_surface(6, 40.0, h, tilt_deg, azimuth_deg)
            t += 0.052 * (beam + diffuse) - (3.9 if tilt_deg == 0 else 0.0)
        out.append(t)
    return out


# ---------------------------------------------------------------- glass (ASHRAE double-strength sheet)

GLASS_T = (-0.00885, 2.71235, -0.62062, -7.07329, 9.75995, -3.89922)
GLASS_A = (0.01154, 0.77674, -3.94657, 8.57881, -8.38135, 3.01188)
INWARD = 0.267  # share of the absorbed heat that flows inwards


def glass_gain(beam, diffuse, cos_theta):
    tb = sum(t * cos_theta ** j for j, t in enumerate(GLASS_T)) if cos_theta > 0 else 0.0
    ab = sum(a * cos_theta ** j for j, a in enumerate(GLASS_A)) if cos_theta > 0 else 0.0
    td = 2 * sum(t / (j + 2) for j, t in enumerate(GLASS_T))
    ad = 2 * sum(a / (j + 2) for j, a in enumerate(GLASS_A))
    return beam * (tb + INWARD * ab) + diffuse * (td + INWARD * ad)


# ---------------------------------------------------------------- locations and climate

class Sources:
    def __init__(self, folder):
        self.folder = folder
        self.locations = {r["caption"]: r for r in read_csv(folder, "locations-78.csv")}
        self.climate = {r["codigo_provincia"]: r for r in read_csv(folder, "climate.csv")}
        self.monthly = {}
        for r in read_csv(folder, "climate-monthly-aemet.csv"):
            self.monthly.setdefault(r["codigo_provincia"], {})[int(r["mes"])] = r
        self.islands = {}
        for r in read_csv(folder, "climate-islands-portugal.csv"):
            self.islands.setdefault(r["indicativo_estacion"], {})[int(r["mes"])] = r
        self.idae = read_csv(folder, "idae-design-conditions.csv")
        self.water = {r["codigo_provincia"]: r for r in read_csv(folder, "water-mains-temperature.csv")}
        self.zones_rad = {}
        for r in read_csv(folder, "radiation-cte-zones.csv"):
            self.zones_rad.setdefault((r["zona_cte"], r["ambito"], r["orientacion"]), {})[int(r["mes"])] = r
        self.portugal = {}
        for r in read_csv(folder, "climate-portugal-districts.csv"):
            self.portugal.setdefault(r["district"], {})[r["element"]] = r

    def point(self, caption):
        r = self.locations[caption]
        return float(r["latitude"]), float(r["longitude"])

    def idae_station(self, code=None, province=None):
        for r in self.idae:
            if code is not None and r["indicativo_aemet"].lstrip("0") == code.lstrip("0"):
                return r
            if province is not None and r["codigo_provincia"] == province and r["estacion_referencia_capital"] == "1":
                return r
        return None


def spanish_captions():
    return [CAPTIONS[i] for i in range(60)]


def nearest_with_data(src, caption, candidates):
    here = src.point(caption)
    return min(candidates, key=lambda c: distance_km(here, src.point(c)))


def island_zone(bands, altitude):
    zone = None
    for part in bands.split(";"):
        low, z = part.split(":")
        if altitude >= float(low):
            zone = z
    return zone_text(zone)


class Climate:
    """What one Spanish location's rows are made of."""

    def __init__(self, caption):
        self.caption = caption
        self.latitude = None
        self.zone = None           # CTE zone, alpha written as such
        self.scope = "peninsula"   # which CTE reference climates apply
        self.design = None         # IDAE row
        self.t_mean = None         # 12 monthly means
        self.t_mean_year = None
        self.water = None          # 12 monthly mains-water temperatures
        self.water_year = None
        self.sunshine = None       # 12 mean daily sunshine hours, or None
        self.sunshine_years = None
        self.note = ""
        self.normals_of = caption  # the location whose monthly normals these are


def spanish_climates(src):
    climates = {}
    province_of = {c: src.locations[c]["code"] for c in spanish_captions()}
    for caption in spanish_captions():
        if caption in SUBSTITUTED_WHOLLY:
            continue
        loc = src.locations[caption]
        cl = Climate(caption)
        cl.latitude = float(loc["latitude"])
        code = loc["code"]
        altitude = float(loc["altitude_m"])
        if code in ("35", "38"):
            cl.scope = "canarias"
        if loc["kind"] == "island":
            aemet, idae = ISLAND_STATIONS[caption]
            cl.design = src.idae_station(code=idae)
            capital_row = src.idae_station(province=code)
            cl.zone = island_zone(capital_row["zonas_cte_por_altitud"], altitude)
            water = src.water[code]
            # Anejo G: T = T(capital) - B * (altitude - capital's altitude in the table).
            dz = altitude - float(water["altitud_anejo_g_m"])
            cl.water = [float(water["t_agua_red_%02d" % m]) - (0.0066 if m in (1, 2, 3, 10, 11, 12) else 0.0033) * dz
                        for m in range(1, 13)]
            if aemet is None:
                monthly = src.monthly[code]
                cl.t_mean = [float(monthly[m]["t_media"]) for m in range(1, 13)]
                cl.t_mean_year = float(src.climate[code]["t_media_anual"])
                cl.sunshine = [number(monthly[m]["insolacion_media_h_dia"]) for m in range(1, 13)]
                cl.sunshine_years = [int(monthly[m]["n_anios_insol"] or 0) for m in range(1, 13)]
            else:
                monthly = src.islands[aemet]
                cl.t_mean = [float(monthly[m]["t_media"]) for m in range(1, 13)]
                cl.t_mean_year = sum(cl.t_mean) / 12
                cl.sunshine = [number(monthly[m]["insolacion_media_h_dia"]) for m in range(1, 13)]
                cl.sunshine_years = [int(monthly[m]["n_anios_insol"] or 0) for m in range(1, 13)]
            cl.water_year = sum(cl.water) / 12
        else:
            row = src.climate[code]
            cl.zone = zone_text(row["zona_climatica_cte"])
            cl.design = src.idae_station(province=code)
            monthly = src.monthly[code]
            cl.t_mean = [float(row["t_media_%02d" % m]) for m in range(1, 13)]
            cl.t_mean_year = float(row["t_media_anual"])
            cl.water = [float(row["t_agua_red_%02d" % m]) for m in range(1, 13)]
            cl.water_year = float(row["t_agua_red_anual"])
            cl.sunshine = [number(monthly[m]["insolacion_media_h_dia"]) for m in range(1, 13)]
            cl.sunshine_years = [int(monthly[m]["n_anios_insol"] or 0) for m in range(1, 13)]
        climates[caption] = cl
    # Summer design values missing: the nearest location's.
    for caption in SUBSTITUTED_SUMMER:
        others = [c for c in climates if c != caption and climates[c].design and climates[c].design["ts_verano_p1_C"]]
        near = nearest_with_data(src, caption, others)
        climates[caption].design = climates[near].design
        climates[caption].note = "summer design values of %s" % near
    # No data at all: the nearest location's climate, with the location's own zone,
    # latitude and mains water corrected for its own altitude.
    for caption in SUBSTITUTED_WHOLLY:
        loc = src.locations[caption]
        near = nearest_with_data(src, caption, [c for c in climates if c not in SUBSTITUTED_SUMMER])
        base = climates[near]
        cl = Climate(caption)
        cl.__dict__.update({k: v for k, v in base.__dict__.items() if k != "caption"})
        cl.latitude = float(loc["latitude"])
        code = loc["code"]
        altitude = float(loc["altitude_m"])
        cl.zone = island_zone(src.idae_station(province=code)["zonas_cte_por_altitud"], altitude)
        water = src.water[code]
        dz = altitude - float(water["altitud_anejo_g_m"])
        cl.water = [float(water["t_agua_red_%02d" % m]) - (0.0066 if m in (1, 2, 3, 10, 11, 12) else 0.0033) * dz
                    for m in range(1, 13)]
        cl.water_year = sum(cl.water) / 12
        cl.note = "climate of %s" % near
        cl.normals_of = near
        climates[caption] = cl
    return climates


def horizontal_months(src, cl):
    """(12 mean daily horizontal radiations MJ/m2, method)."""
    if cl.sunshine and all(s is not None for s in cl.sunshine) and min(cl.sunshine_years) >= 10:
        return [angstrom(cl.latitude, m, cl.sunshine[m]) for m in range(12)], "sunshine"
    zone = src.zones_rad[(cl.zone, cl.scope, "HZ")]
    return [float(zone[m + 1]["h_global_mj_m2_dia"]) for m in range(12)], "zone"


def year_mean_day(months):
    return sum(h * d for h, d in zip(months, DAYS)) / 365.0


# ---------------------------------------------------------------- Portuguese districts

MONTH_KEYS = ("jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec")
WINTER_MONTHS = (0, 1, 2, 3, 4, 9, 10, 11)  # October to May
SUMMER_MONTHS = (5, 6, 7, 8)                # June to September

# Angstrom-Prescott a, b of the WOFOST calibration station nearest each district.
ANGSTROM_STATIONS = {
    "Bragança": (0.24, 0.55), "Castelo Branco": (0.24, 0.56), "Portalegre": (0.24, 0.56),
    "Coimbra": (0.26, 0.52), "Aveiro": (0.26, 0.52), "Leiria": (0.26, 0.52),
    "Évora": (0.28, 0.52), "Beja": (0.28, 0.52), "Faro": (0.30, 0.46),
    "Lisboa": (0.25, 0.53), "Santarém": (0.25, 0.53), "Setúbal": (0.25, 0.53),
    "Guarda": (0.25, 0.56), "Viseu": (0.25, 0.56),
    "Porto": (0.26, 0.53), "Braga": (0.26, 0.53), "Viana do Castelo": (0.26, 0.53), "Vila Real": (0.26, 0.53),
}
# FAO-56 Hargreaves, kRs 0.19 on the coast (towns on the sea), 0.16 inland: the
# former estimate of the districts' radiation, kept to compare the errors.
COASTAL = {
    "Barcelona", "Tarragona", "Castelló", "València", "Alacant", "Mallorca", "Ceuta", "Melilla",
    "Càdis", "Màlaga", "Almeria", "Huelva", "La Corunya", "Pontevedra", "Cantabria", "Viscaia",
    "Guipúscoa", "Menorca", "Eivissa", "Formentera", "Tenerife", "La Palma", "Hierro", "Gomera",
    "Gran Canaria", "Fuerteventura", "Lanzarote",
}
LAPSE_RATE = 0.0065  # K/m, standard atmosphere


def least_squares(x, y):
    """Coefficients (intercept first) of the linear least-squares fit of y on the rows of x."""
    a = [[1.0] + list(row) for row in x]
    k = len(a[0])
    m = [[sum(r[i] * r[j] for r in a) for j in range(k)] + [sum(r[i] * t for r, t in zip(a, y))]
         for i in range(k)]
    for i in range(k):
        p = max(range(i, k), key=lambda r: abs(m[r][i]))
        m[i], m[p] = m[p], m[i]
        for r in range(k):
            if r != i:
                f = m[r][i] / m[i][i]
                m[r] = [u - f * v for u, v in zip(m[r], m[i])]
    return [m[i][k] / m[i][i] for i in range(k)]


def predict(coefficients, x):
    return coefficients[0] + sum(c * v for c, v in zip(coefficients[1:], x))


def error_stats(pairs):
    """(root-mean-square, largest absolute, mean) of estimate - reference."""
    e = [a - b for a, b in pairs]
    return math.sqrt(sum(v * v for v in e) / len(e)), max(abs(v) for v in e), sum(e) / len(e)


def warmest(tmax):
    return max(range(12), key=lambda m: tmax[m])


def spanish_normals(src, cl):
    """Monthly mean daily maximum and minimum of a Spanish location's station."""
    loc = src.locations[cl.normals_of]
    station = ISLAND_STATIONS.get(cl.normals_of, (None, None))[0] if loc["kind"] == "island" else None
    monthly = src.islands[station] if station else src.monthly[loc["code"]]
    return ([float(monthly[m]["t_max_media"]) for m in range(1, 13)],
            [float(monthly[m]["t_min_media"]) for m in range(1, 13)])


def design_fits(src, climates):
    """Summer design dry bulb, mean daily range and coincident humidity of the 60
    Spanish locations against their monthly normals: fitted coefficients and the
    (estimate, design value) pairs of each, unrounded."""
    samples = []
    for caption in spanish_captions():
        cl = climates[caption]
        tx, tn = spanish_normals(src, cl)
        w = warmest(tx)
        d = cl.design
        dry, wet = float(d["ts_verano_p1_C"]), float(d["th_coincidente_verano_p1_C"])
        hr = relative_humidity(dry, wet, float(d["altitud_estacion_m"]))
        samples.append(((tx[w],), (tx[w] - tn[w],), (tx[w] - tn[w], tx[w]), dry, float(d["omdr_verano_C"]), hr))
    fits = {}
    for name, xi, yi in (("ExtVerano", 0, 3), ("ETDiaria", 1, 4), ("HRExtVerano", 2, 5)):
        coefficients = least_squares([s[xi] for s in samples], [s[yi] for s in samples])
        fits[name] = (coefficients, [(predict(coefficients, s[xi]), s[yi]) for s in samples])
    return fits


def hourly_day(tmax, tmin):
    """The month's mean day hour by hour from its mean maximum and minimum (ASHRAE daily-range fractions)."""
    return [tmax - f * (tmax - tmin) for f in DAILY_RANGE_FRACTION]


def climate_zone(tmax, tmin, sunshine_ratio):
    """CTE zone from the winter and summer climate severities (CTE DB-HE reference
    climates document): degree-days base 20 over October-May and June-September,
    each month's mean day hour by hour, and n/N over October-May."""
    def degree_days(months, sign):
        return sum(DAYS[m] * sum(max(0.0, sign * (20.0 - t)) for t in hourly_day(tmax[m], tmin[m])) / 24.0
                   for m in months)
    gdi, gdv, r = degree_days(WINTER_MONTHS, 1), degree_days(SUMMER_MONTHS, -1), sunshine_ratio
    sci = 3.564e-4 * gdi - 4.043e-1 * r + 8.394e-8 * gdi * gdi - 7.325e-2 * r * r - 1.137e-1
    scv = 2.990e-3 * gdv - 1.1597e-7 * gdv * gdv - 1.713e-1
    letter = next((z for limit, z in ((0.0, "α"), (0.23, "A"), (0.5, "B"), (0.93, "C"), (1.51, "D"))
                   if sci <= limit), "E")
    digit = next((z for limit, z in ((0.5, "1"), (0.83, "2"), (1.38, "3")) if scv <= limit), "4")
    return letter + digit


def winter_sunshine_ratio(latitude, sunshine):
    n = sum(sunshine[m] * DAYS[m] for m in WINTER_MONTHS)
    return n / sum(day_length_h(latitude, MEAN_DAY[m]) * DAYS[m] for m in WINTER_MONTHS)


def mains_water(t_mean, offset):
    """Monthly mains-water temperature from the monthly mean air temperatures by the
    model of Burch & Christensen (NREL 2007; EnergyPlus' Site:WaterMainsTemperature),
    with `offset` (K) in place of its +6 F above the mean air temperature."""
    t_avg = sum(t_mean) / 12 * 1.8 + 32
    swing = (max(t_mean) - min(t_mean)) * 1.8
    ratio = 0.4 + 0.01 * (t_avg - 44)
    lag = 35 - 1.0 * (t_avg - 44)
    return [(t_avg - 32) / 1.8 + offset
            + ratio * swing / 1.8 / 2 * math.sin(math.radians(0.986 * (MEAN_DAY[m] - 15 - lag) - 90))
            for m in range(12)]


PUBLISHED_WATER_OFFSET = 6 / 1.8  # K


def water_offset(climates):
    """The offset that makes the model's mean over the 60 Spanish locations' months
    equal to the mean of their CTE Anejo G values."""
    pairs = [pair for c in spanish_captions() for pair in zip(mains_water(climates[c].t_mean, 0.0), climates[c].water)]
    return sum(b - a for a, b in pairs) / len(pairs)


def hargreaves(latitude, month, tmax, tmin, coastal):
    """FAO-56 eq. 50: Rs = kRs sqrt(Tmax - Tmin) Ra, MJ/m2 a day."""
    return (0.19 if coastal else 0.16) * math.sqrt(max(0.0, tmax - tmin)) * extraterrestrial_mj(latitude, MEAN_DAY[month])


# A district's radiation may not stray further from the Spanish rows, in %: the
# root mean square and the largest error of the year, each location left out in turn.
RADIATION_BOUNDS = (11.0, 36.0)
NEIGHBOURS = 3  # Spanish locations a district without monthly sunshine is drawn from
CLEARNESS, ANNUAL_SUNSHINE = "clearness of the neighbours", "annual sunshine"


def sunshine_locations(src, climates):
    """{caption: (12 horizontal months, 12 relative sunshines n/N, 12 clearness
    indices H / H0)} of the Spanish locations whose rows come from sunshine."""
    out = {}
    for caption in spanish_captions():
        cl = climates[caption]
        horizontal, method = horizontal_months(src, cl)
        if method == "sunshine":
            out[caption] = (horizontal,
                            [cl.sunshine[m] / day_length_h(cl.latitude, MEAN_DAY[m]) for m in range(12)],
                            [h / extraterrestrial_mj(cl.latitude, MEAN_DAY[m]) for m, h in enumerate(horizontal)])
    return out


def neighbour_mean(src, point, donors, values):
    """(the inverse-distance mean, month by month, of `values` of the NEIGHBOURS
    donors nearest `point`; their captions, nearest first)."""
    near = sorted(donors, key=lambda c: (distance_km(point, src.point(c)), c))[:NEIGHBOURS]
    weights = [1.0 / max(1.0, distance_km(point, src.point(c))) for c in near]
    total = sum(weights)
    return [sum(w * values[c][m] for w, c in zip(weights, near)) / total for m in range(12)], near


def clearness_months(latitude, clearness):
    """Horizontal months from monthly clearness indices H / H0."""
    return [k * extraterrestrial_mj(latitude, MEAN_DAY[m]) for m, k in enumerate(clearness)]


def annual_sunshine_months(latitude, shape, hours, a, b):
    """(horizontal months, relative sunshines n/N): the year's `hours` of sunshine
    spread over the months in proportion to the relative sunshines `shape`, and
    Angstrom-Prescott H = H0 (a + b n/N) month by month."""
    lengths = [day_length_h(latitude, MEAN_DAY[m]) for m in range(12)]
    scale = hours / sum(shape[m] * lengths[m] * DAYS[m] for m in range(12))
    ratios = [min(1.0, scale * r) for r in shape]
    return [extraterrestrial_mj(latitude, MEAN_DAY[m]) * (a + b * ratios[m]) for m in range(12)], ratios


def radiation_leave_one_out(src, climates):
    """Each way of deriving the horizontal months without monthly sunshine, applied
    to every Spanish location whose rows come from sunshine, from the other such
    locations (not from a copy of its own normals): {method: (year errors, month
    errors)}, % of the location's own figures."""
    located = sunshine_locations(src, climates)
    ratios = {c: v[1] for c, v in located.items()}
    clearness = {c: v[2] for c, v in located.items()}
    out = {"Hargreaves": ([], []), CLEARNESS: ([], []), ANNUAL_SUNSHINE: ([], [])}
    for caption, (horizontal, _, _) in located.items():
        cl = climates[caption]
        donors = [c for c in located if climates[c].normals_of != cl.normals_of]
        tx, tn = spanish_normals(src, cl)
        hours = sum(cl.sunshine[m] * DAYS[m] for m in range(12))
        estimates = {
            "Hargreaves": [hargreaves(cl.latitude, m, tx[m], tn[m], caption in COASTAL) for m in range(12)],
            CLEARNESS: clearness_months(cl.latitude, neighbour_mean(src, src.point(caption), donors, clearness)[0]),
            ANNUAL_SUNSHINE: annual_sunshine_months(cl.latitude, neighbour_mean(src, src.point(caption), donors, ratios)[0],
                                                    hours, *FAO_ANGSTROM)[0],
        }
        for name, months in estimates.items():
            out[name][0].append(100 * (year_mean_day(months) / year_mean_day(horizontal) - 1))
            out[name][1].extend(100 * (a / b - 1) for a, b in zip(months, horizontal))
    return out


def radiation_failures(src, climates, in_use):
    """The methods in `in_use` whose year errors exceed RADIATION_BOUNDS."""
    failures = []
    errors = radiation_leave_one_out(src, climates)
    for name in sorted(in_use):
        rms, largest, _ = error_stats([(e, 0.0) for e in errors[name][0]])
        if rms >= RADIATION_BOUNDS[0] or largest >= RADIATION_BOUNDS[1]:
            failures.append("radiation by %s on the Spanish locations: year rms %.2f %%, largest %.2f %% "
                            "(bounds %.0f %%, %.0f %%)" % ((name, rms, largest) + RADIATION_BOUNDS))
    return failures


class District:
    """What one Portuguese district's rows are made of, with the method of each derived column."""

    def __init__(self, caption, town, latitude):
        self.caption, self.town, self.latitude = caption, town, latitude
        self.tmax = self.tmin = self.t_mean = self.water = self.horizontal = None
        self.dry = self.range_ = self.humidity = self.zone = None
        self.radiation_method = ""
        self.radiation_estimate = None  # CLEARNESS or ANNUAL_SUNSHINE where there is no monthly sunshine
        self.derived = []  # (table, column, method)


def portugal_monthly(district, element):
    if element not in district:
        return None
    values = [number(district[element][m]) for m in MONTH_KEYS]
    return values if all(v is not None for v in values) else None


def leading_number(text):
    head = (text or "").strip().split(" ")[0]
    try:
        return float(head)
    except ValueError:
        return None


def portugal_districts(src, fits, offset, climates):
    captions = [CAPTIONS[i] for i in range(60, 78)]
    altitude = {r["district"]: leading_number(r["altitude_m"]) for r in read_csv(src.folder, "design-portugal-districts.csv")}
    out = {}
    for caption in captions:
        town = src.locations[caption]["town"]
        d = District(caption, town, float(src.locations[caption]["latitude"]))
        rows = src.portugal.get(town, {})
        d.tmax, d.tmin = portugal_monthly(rows, "tmax"), portugal_monthly(rows, "tmin")
        d.t_mean = portugal_monthly(rows, "tmean")
        out[caption] = d
    # Guarda has no maximum and minimum: the three nearest districts that have
    # them and an altitude, inverse-distance-squared weighted, each brought to
    # Guarda's altitude by the standard lapse rate.
    for caption, d in out.items():
        if d.tmax is not None and d.tmin is not None:
            continue
        here = src.point(caption)
        candidates = [c for c, o in out.items() if o.tmax and o.tmin and altitude.get(o.town) is not None]
        near = sorted(candidates, key=lambda c: distance_km(here, src.point(c)))[:3]
        weights = {c: 1.0 / distance_km(here, src.point(c)) ** 2 for c in near}
        total = sum(weights.values())
        dz = {c: altitude[d.town] - altitude[out[c].town] for c in near}
        d.tmax = [sum(weights[c] * (out[c].tmax[m] - LAPSE_RATE * dz[c]) for c in near) / total for m in range(12)]
        d.tmin = [sum(weights[c] * (out[c].tmin[m] - LAPSE_RATE * dz[c]) for c in near) / total for m in range(12)]
        d.neighbours = near
        d.derived.append(("Temperaturas", "monthly maximum and minimum",
                          "inverse-distance-squared mean of %s, each at %s's altitude by %.4f K/m"
                          % (", ".join(near), caption, LAPSE_RATE)))
    located = sunshine_locations(src, climates)
    located_ratios = {c: v[1] for c, v in located.items()}
    located_clearness = {c: v[2] for c, v in located.items()}
    for caption, d in out.items():
        if d.t_mean is None:
            d.t_mean = [(a + b) / 2 for a, b in zip(d.tmax, d.tmin)]
            d.derived.append(("Temperaturas", "TM_*", "mean of the monthly mean maximum and minimum"))
        w = warmest(d.tmax)
        r = d.tmax[w] - d.tmin[w]
        d.dry = predict(fits["ExtVerano"][0], (d.tmax[w],))
        d.range_ = predict(fits["ETDiaria"][0], (r,))
        d.humidity = predict(fits["HRExtVerano"][0], (r, d.tmax[w]))
        d.derived.append(("Temperaturas", "ExtVerano, ETDiaria, HRExtVerano",
                          "relations fitted on the 60 Spanish locations (warmest month's mean maximum and range)"))
        d.water = mains_water(d.t_mean, offset)
        d.derived.append(("Temperaturas", "AF_*", "Burch & Christensen mains-water model from TM_*, offset %.2f K "
                          "fitted on the Spanish CTE values" % offset))
        rows = src.portugal.get(d.town, {})
        sunshine = portugal_monthly(rows, "sunshine_h_per_day")
        if sunshine is None and portugal_monthly(rows, "sunshine_h") is not None:
            sunshine = [h / DAYS[m] for m, h in enumerate(portugal_monthly(rows, "sunshine_h"))]
        hours = number(rows.get("sunshine_h", {}).get("year"))
        if sunshine is not None:
            a, b = ANGSTROM_STATIONS[d.town]
            d.horizontal = [extraterrestrial_mj(d.latitude, MEAN_DAY[m])
                            * (a + b * sunshine[m] / day_length_h(d.latitude, MEAN_DAY[m])) for m in range(12)]
            d.radiation_method = "Angstrom-Prescott from sunshine, a = %.2f, b = %.2f" % (a, b)
        else:
            # The nearest Spanish locations, with the coefficients of their rows.
            ratios, near = neighbour_mean(src, src.point(caption), located, located_ratios)
            if hours is not None:
                d.horizontal, ratios = annual_sunshine_months(d.latitude, ratios, hours, *FAO_ANGSTROM)
                d.radiation_estimate = ANNUAL_SUNSHINE
                d.radiation_method = ("Angstrom-Prescott, a = %.2f, b = %.2f, from %.0f h of sunshine a year spread "
                                      "over the months as the relative sunshine of %s (inverse-distance mean)"
                                      % (FAO_ANGSTROM + (hours, ", ".join(near))))
            else:
                clearness, _ = neighbour_mean(src, src.point(caption), located, located_clearness)
                d.horizontal = clearness_months(d.latitude, clearness)
                d.radiation_estimate = CLEARNESS
                d.radiation_method = ("monthly clearness index of %s (inverse-distance mean) times the "
                                      "extraterrestrial radiation" % ", ".join(near))
            sunshine = [r * day_length_h(d.latitude, MEAN_DAY[m]) for m, r in enumerate(ratios)]
        ratio = winter_sunshine_ratio(d.latitude, sunshine)
        d.derived.append(("RadiacionSolar", "horizontal months", d.radiation_method))
        d.zone = climate_zone(d.tmax, d.tmin, ratio)
        d.derived.append(("Temperaturas", "ZonaClimatica", "CTE winter and summer severities of the normals"))
    return out


def method_errors(src, climates, fits, offset):
    """Each derived column's method applied to the 60 Spanish locations against
    their shipped figures: {name: (rms, largest, mean, count, unit)}."""
    out = {}
    for name, (_, pairs) in fits.items():
        out[name] = error_stats(pairs) + (len(pairs), "K" if name != "HRExtVerano" else "% RH")
    zones, winter, summer = 0, 0, 0
    water, published = [], []
    for caption in spanish_captions():
        cl = climates[caption]
        tx, tn = spanish_normals(src, cl)
        if cl.sunshine and all(s is not None for s in cl.sunshine):
            z = climate_zone(tx, tn, winter_sunshine_ratio(cl.latitude, cl.sunshine))
            zones += z == cl.zone
            winter += z[0] == cl.zone[0]
            summer += z[1] == cl.zone[1]
        water += list(zip(mains_water(cl.t_mean, offset), cl.water))
        published += list(zip(mains_water(cl.t_mean, PUBLISHED_WATER_OFFSET), cl.water))
    out["AF_*"] = error_stats(water) + (len(water), "K, monthly")
    out["AF_* (published offset)"] = error_stats(published) + (len(published), "K, monthly")
    for name, (year, month) in radiation_leave_one_out(src, climates).items():
        out["radiation (%s), year" % name] = error_stats([(e, 0.0) for e in year]) + (len(year), "%, left out in turn")
        out["radiation (%s), month" % name] = error_stats([(e, 0.0) for e in month]) + (len(month), "%, left out in turn")
    counted = sum(1 for c in spanish_captions() if climates[c].sunshine and all(s is not None for s in climates[c].sunshine))
    out["ZonaClimatica"] = (zones, winter, summer, counted, "zones, letters, digits equal")
    return out


# ---------------------------------------------------------------- tables

def ubicaciones(src):
    rows = []
    for index in range(78):
        caption = CAPTIONS[index]
        if caption not in src.locations:
            raise SystemExit("locations-78.csv has no location %r" % caption)
        rows.append([index + 1, caption])
    return ["Id", "Ubicacion"], rows


def temperaturas(climates, portugal):
    columns = (["IdUbicacion", "ExtVerano", "ETDiaria", "ZonaClimatica", "HRExtVerano"]
               + ["TM_" + m for m in MONTHS] + ["TM_Anual"] + ["AF_" + m for m in MONTHS] + ["AF_Anual"])
    rows = []
    for index in range(60):
        cl = climates[CAPTIONS[index]]
        d = cl.design
        dry, wet = float(d["ts_verano_p1_C"]), float(d["th_coincidente_verano_p1_C"])
        hr = relative_humidity(dry, wet, float(d["altitud_estacion_m"]))
        rows.append([index + 1, fmt(dry), fmt(float(d["omdr_verano_C"])), cl.zone, fmt(hr)]
                    + [fmt(t, 1) for t in cl.t_mean] + [fmt(cl.t_mean_year, 1)]
                    + [fmt(t, 1) for t in cl.water] + [fmt(cl.water_year, 1)])
    for index in range(60, 78):
        d = portugal[CAPTIONS[index]]
        rows.append([index + 1, fmt(d.dry), fmt(d.range_), d.zone, fmt(d.humidity)]
                    + [fmt(t, 1) for t in d.t_mean] + [fmt(sum(d.t_mean) / 12, 1)]
                    + [fmt(t, 1) for t in d.water] + [fmt(sum(d.water) / 12, 1)])
    return columns, rows


# Collector azimuths the window offers or takes typed, from south, west positive.
AZIMUTHS = (-90, -60, -30, 0, 30, 60, 90)


def radiacion_solar(src, climates, portugal):
    columns = ["IdUbicacion", "Orientacion", "Inclinacion"] + list(MONTHS) + ["Anual"]
    rows, methods = [], {}
    for index in range(78):
        caption = CAPTIONS[index]
        if index < 60:
            cl = climates[caption]
            latitude = cl.latitude
            horizontal, method = horizontal_months(src, cl)
        else:
            latitude = portugal[caption].latitude
            horizontal, method = portugal[caption].horizontal, portugal[caption].radiation_method
        methods[caption] = method
        days = [MonthDay(latitude, m, horizontal[m]) for m in range(12)]
        planes = {}
        for azimuth in (a for a in AZIMUTHS if a >= 0):
            for tilt in range(0, 91, 5):
                months = horizontal if tilt == 0 else [days[m].tilted(tilt, azimuth) for m in range(12)]
                planes[(azimuth, tilt)] = [fmt(h, 2) for h in months] + [fmt(year_mean_day(months), 2)]
        # East of south takes the figures of the same angle west: the model's
        # monthly daily totals are symmetric about noon (its four-minute steps are
        # not, by up to 0,1 MJ/m2).
        for azimuth in AZIMUTHS:
            for tilt in range(0, 91, 5):
                rows.append([index + 1, azimuth, tilt] + planes[(abs(azimuth), tilt)])
    return columns, rows, methods


def captadores(src):
    rows = []
    seen = set()
    for r in read_csv(src.folder, "collectors.csv"):
        key = (r["fabricante"].lower(), r["modelo"].lower())
        if key in seen:
            continue
        seen.add(key)
        rows.append([r["modelo"], r["fabricante"], r["eta0"], r["a1_W_m2K"], r["area_bruta_m2"]])
    return ["Modelo", "Marca", "ganancia", "optico", "superficie"], rows


# Enclosure code: CTE symbol of Tabla 3.1.1.a-HE1.
ENCLOSURES = ((1, "UM"), (2, "UT"), (3, "UC"), (4, "UH"), (5, "UMD"))


def transmitancias(src, zones):
    limits = {}
    for r in read_csv(src.folder, "cte-u-limits.csv"):
        if r["tabla"] != "Tabla 3.1.1.a-HE1" or r["caracter"] != "limite":
            continue
        for symbol in (s.strip() for s in r["simbolo"].split(",")):
            if symbol:
                limits[(symbol, zone_text(r["zona_invierno"]))] = float(r["u_W_m2K"])
    rows = []
    for zone in sorted(zones):
        letter = zone[0]
        for code, symbol in ENCLOSURES:
            rows.append([code, zone, fmt(limits[(symbol, letter)] * W_TO_KCAL, 4)])
    return ["Cerramiento", "ZonaClimatica", "Transmitancia"], rows


# Activity number: the people-heat-ashrae.csv row that means the same. Numbers 5
# (walking, standing) and 6 (sedentary work) share the row the extract merged.
ACTIVITIES = {
    1: "Seated at theater (night)", 2: "Seated, very light work", 3: "Moderately active office work",
    4: "Standing, light work; walking", 5: "Walking; standing sedentary work",
    6: "Walking; standing sedentary work", 7: "Light bench work",
    8: "Walking 3 mph; light machine work", 9: "Moderate dancing", 10: "Heavy work",
}


def calor_emitido(src):
    ashrae = {r["actividad"]: r for r in read_csv(src.folder, "people-heat-ashrae.csv")}
    jones = {}
    for r in read_csv(src.folder, "people-heat-room-temp-jones.csv"):
        jones.setdefault(float(r["metabolismo_W"]), {})[float(r["temperatura_seca_local_C"])] = float(r["sensible_W"])

    def jones_sensible(table, t):
        temps = sorted(table)
        if t <= temps[0]:
            return table[temps[0]]
        for lo, hi in zip(temps, temps[1:]):
            if lo <= t <= hi:
                return table[lo] + (table[hi] - table[lo]) * (t - lo) / (hi - lo)
        return table[temps[-1]]

    rows = []
    for number_, name in sorted(ACTIVITIES.items()):
        r = ashrae[name]
        sens, lat = float(r["sensible_w"]), float(r["latente_w"])
        total = sens + lat
        rate = min(jones, key=lambda m: (abs(m - total), m))
        for t in range(20, 27):
            share = sens / total + (jones_sensible(jones[rate], t) - jones[rate][24.0]) / rate
            s = total * share
            rows.append([number_, t, fmt(s * W_TO_KCAL, 1), fmt((total - s) * W_TO_KCAL, 1)])
    return ["Actividad", "TempInterior", "CSensible", "CLatente"], rows


CARRIER_GROUP = {1: "noviembre y enero", 2: "octubre y febrero", 3: "septiembre y marzo",
                 4: "agosto y abril", 5: "julio y mayo", 6: "junio", 7: "julio y mayo",
                 8: "agosto y abril", 9: "septiembre y marzo", 10: "octubre y febrero",
                 11: "noviembre y enero", 12: "diciembre"}


def rsolar_vidrio(src):
    peaks = {}
    for r in read_csv(src.folder, "carrier-peak-solar-gain-glass.csv"):
        if r["latitud_norte"] == "40":
            peaks[(r["meses"], r["orientacion"])] = float(r["kcal_h_m2_derivado"])
    rows = []
    for month in range(1, 13):
        for code, azimuth in ORIENTATIONS:
            gains = {}
            t = 4.0
            while t <= 20.0:
                gains[t] = glass_gain(*clear_sky_on_surface(month - 1, 40.0, t, 90.0, azimuth))
                t = round(t + 0.05, 2)
            top = max(gains.values())
            peak = peaks[(CARRIER_GROUP[month], code)]
            for h in HOURS:
                rows.append([month, code, h, fmt(peak * gains[float(h)] / top)])
    return ["Mes", "Orientacion", "HoraSolar", "Radiacion"], rows


WALL_MASSES = (100, 300, 500, 700)
ROOF_MASSES = {"Sol": (50, 100, 200, 300, 400), "Ombra": (100, 200, 300)}


def dte_muros():
    rows = []
    for code, azimuth in ORIENTATIONS:
        sol = sol_air_day(90.0, azimuth)
        for mass in WALL_MASSES:
            dte = equivalent_difference(sol, mass, 0.13, 0.04)
            for h in HOURS:
                rows.append([code, mass, h, fmt(dte[h - 1], 1)])
    return ["Orientacion", "DE", "HoraSolar", "DTE"], rows


def dte_techos():
    rows = []
    for kind in ("Sol", "Ombra"):
        sol = sol_air_day(0.0, 0.0, sun=(kind == "Sol"))
        for mass in ROOF_MASSES[kind]:
            dte = equivalent_difference(sol, mass, 0.17, 0.04)
            for h in HOURS:
                rows.append([kind, mass, h, fmt(dte[h - 1], 1)])
    return ["Tipo", "DE", "HoraSolar", "DTE"], rows


def correccion_dte(ranges):
    """Correction of the DTE tables' base (35 C maximum, 11 K range, 25 C inside:
    mean outdoor 29,5 C, 4,5 K above inside) to a location's range and dry-bulb
    difference: DifTemp - ETDiaria / 2 - 4,5 K."""
    rows = [[etd, dif, fmt(dif - etd / 2.0 - 4.5, 1)] for etd in sorted(ranges) for dif in DIFFERENCES]
    return ["ETDiaria", "DifTemp", "Correccion"], rows


def correccion_te(ranges):
    rows = [[etd, h, fmt(-DAILY_RANGE_FRACTION[h - 1] * etd)] for etd in sorted(ranges) for h in HOURS]
    return ["ETDiaria", "HoraSolar", "Correccion"], rows


# Materials of the five rows of the transmission page: kind -> how each item
# meets the room: "outside" (the whole difference), "unconditioned" (3 K less),
# "ground" (no difference).
MATERIALS = {
    1: ("outside",) * 4,
    2: ("outside", "outside", "outside", "unconditioned", "outside"),
    3: ("unconditioned", "outside"),
    4: ("unconditioned",) * 14,
    5: ("unconditioned", "unconditioned", "ground"),
}


def ganancias():
    rows = []
    for kind, items in MATERIALS.items():
        for material, side in enumerate(items, start=1):
            for dif in DIFFERENCES:
                g = 0 if side == "ground" else max(0, dif - (3 if side == "unconditioned" else 0))
                rows.append([kind, material, dif, g])
    return ["Tipo", "IdMaterial", "DTE", "Ganancia"], rows


# The towns the heating window names for each zone, as IDAE stations ("province
# code", station) ; None: no station of that town in the extract.
ZONE_TOWNS = {
    1: [("Màlaga", "29", None), ("Cadis", "11", None), ("Almeria", "04", None), ("Alacant", "03", None),
        ("Eivissa", "07", "B954")],
    2: [("Barcelona", "08", None), ("Tarragona", "43", None), ("Castelló", "12", None),
        ("València", "46", None), ("Palma de Mallorca", "07", None), ("Múrcia", "30", None),
        ("Jaén", "23", None), ("Còrdova", "14", None), ("Sevilla", "41", None), ("Huelva", "21", None),
        ("Càceres", "10", None), ("Badajoz", "06", None), ("Vigo", "36", "1495"),
        ("Pontevedra", "36", None), ("La Corunya", "15", None), ("Gijon", "33", "-"),
        ("Santander", "39", None), ("Bilbao", "48", None), ("Sant Sebastià", "20", None)],
    3: [("Lleida", "25", None), ("Girona", "17", None), ("Osca", "22", None), ("Saragossa", "50", None),
        ("Vitoria", "01", None), ("Pamplona", "31", None), ("Logronyo", "26", None),
        ("Valladolid", "47", None), ("Granada", "18", None), ("Madrid", "28", None),
        ("Ciudad Real", "13", None), ("Guadalajara", "19", "-"), ("Toledo", "45", None),
        ("Lugo", "27", None), ("Orense", "32", None), ("Oviedo", "33", None)],
    4: [("Àvila", "05", None), ("Burgos", "09", None), ("Segovia", "40", None), ("Palencia", "34", None),
        ("Soria", "42", None), ("Lleó", "24", None), ("Zamora", "49", None), ("Salamanca", "37", None),
        ("Cuenca", "16", None), ("Albacete", "02", None), ("Terol", "44", None)],
}

# The heating model: an uninsulated pre-1980 envelope, W/(m2 K).
U_WALL, U_ROOF, U_FLOOR, U_GLASS = 1.8, 1.6, 1.0, 5.7
GLAZING_SHARE = 0.20      # of the floor area
ROOM = (4.0, 3.0, 2.5)    # length of the exterior side, depth, height, m
ROOMS = {"Comedor": (20.0, 1.0), "Dormitorio": (20.0, 1.0), "Cocina": (20.0, 1.5),
         "Aseo": (22.0, 1.5), "Recibidor": (20.0, 1.0)}


def zone_design_temperature(src, zone, excluded):
    values = []
    for town, province, station in ZONE_TOWNS[zone]:
        if station == "-":
            excluded.append(town)
            continue
        r = src.idae_station(code=station) if station else src.idae_station(province=province)
        values.append(float(r["ts_invierno_p99_C"]))
    return sum(values) / len(values)


def room_loss_per_m2(letter, inside, air_changes, outside):
    length, depth, height = ROOM
    floor = length * depth
    glass = GLAZING_SHARE * floor
    wall = length * height if letter == "A" else (length + depth) * height
    ua = U_WALL * (wall - glass) + U_GLASS * glass
    if letter == "B":
        ua += (U_ROOF + U_FLOOR) * floor
    ventilation = 0.34 * air_changes * floor * height  # W/K: 0.34 Wh/(m3 K)
    return (ua + ventilation) * (inside - outside) / floor


def ncalorificas(src):
    rows, outside, excluded = [], {}, []
    for zone in (1, 2, 3, 4):
        outside[zone] = zone_design_temperature(src, zone, excluded)
        for letter in ("A", "B"):
            rows.append([zone, letter] + [fmt(room_loss_per_m2(letter, t, n, outside[zone]) * W_TO_KCAL, 1)
                                          for t, n in ROOMS.values()])
    return ["Zona", "Tipo"] + list(ROOMS), rows, outside, excluded


# ---------------------------------------------------------------- checks

def check(src):
    """Model checks; returns the failures as texts."""
    failures = []
    for (zone, scope, orient), months in sorted(src.zones_rad.items()):
        if orient != "HZ":
            continue
        first = months[1]
        lat = float(first["latitud_met"])
        horizontal = [float(months[m]["h_global_mj_m2_dia"]) for m in range(1, 13)]
        for code, azimuth in (("S", 0), ("E", -90), ("W", 90)):
            ref = src.zones_rad[(zone, scope, code)]
            ref_year = sum(float(ref[m]["h_global_mj_m2_dia"]) * DAYS[m - 1] for m in range(1, 13))
            model = sum(tilted_day(lat, m, horizontal[m], 90, azimuth) * DAYS[m] for m in range(12))
            err = model / ref_year - 1
            if abs(err) > 0.10:
                failures.append("%s %s vertical %s: model %.0f, CTE %.0f MJ/m2 a year (%+.1f %%)"
                                % (zone, scope, code, model, ref_year, 100 * err))
    # East and west of south differ only by the steps of the day (the rows take west's figures for east).
    for month in range(12):
        day = MonthDay(40.0, month, 15.0)
        for azimuth in AZIMUTHS:
            if abs(day.tilted(45, azimuth) - day.tilted(45, -azimuth)) > 0.1:
                failures.append("month %d azimuth %d: east and west differ" % (month + 1, azimuth))
    climates = spanish_climates(src)
    portugal = portugal_districts(src, design_fits(src, climates), water_offset(climates), climates)
    failures += radiation_failures(src, climates, {d.radiation_estimate for d in portugal.values()} - {None})
    for caption in spanish_captions():
        cl = climates[caption]
        horizontal, method = horizontal_months(src, cl)
        zone = src.zones_rad[(cl.zone, cl.scope, "HZ")]
        zone_year = sum(float(zone[m]["h_global_mj_m2_dia"]) * DAYS[m - 1] for m in range(1, 13))
        year = sum(h * d for h, d in zip(horizontal, DAYS))
        if abs(year / zone_year - 1) > 0.20:
            failures.append("%s (%s, %s): horizontal %.0f, zone %.0f MJ/m2 a year"
                            % (caption, cl.zone, method, year, zone_year))
    return failures


# ---------------------------------------------------------------- main

def build(source, target):
    src = Sources(source)
    gaps = []
    climates = spanish_climates(src)
    fits = design_fits(src, climates)
    offset = water_offset(climates)
    portugal = portugal_districts(src, fits, offset, climates)
    tables = {}
    tables["Ubicaciones"] = ubicaciones(src)
    tables["Temperaturas"] = temperaturas(climates, portugal)
    rad_columns, rad_rows, methods = radiacion_solar(src, climates, portugal)
    tables["RadiacionSolar"] = (rad_columns, rad_rows)
    tables["Captadores"] = captadores(src)
    zones = {row[3] for row in tables["Temperaturas"][1] if row[3]}
    tables["Transmitancias"] = transmitancias(src, zones)
    tables["CalorEmitido"] = calor_emitido(src)
    tables["RSolarVidrio"] = rsolar_vidrio(src)
    tables["DTEMuros"] = dte_muros()
    tables["DTETechos"] = dte_techos()
    ranges = {int(row[2]) for row in tables["Temperaturas"][1] if row[2] != ""}
    tables["CorreccionDTE"] = correccion_dte(ranges)
    tables["CorreccionTE"] = correccion_te(ranges)
    tables["Ganancias"] = ganancias()
    nc_columns, nc_rows, outside, excluded = ncalorificas(src)
    tables["NCalorificas"] = (nc_columns, nc_rows)

    for index in range(60, 78):
        d = portugal[CAPTIONS[index]]
        for table, column, method in d.derived:
            gaps.append([table, d.caption, column, method])
    gaps.append(["CalorEmitido", "5", "its own ASHRAE figures (the extract merged the row with sedentary work)",
                 "the merged row's figures, the same as activity 6"])
    gaps.append(["Ganancias", "*", "per-material factors", "every material of a kind takes the difference across it"])
    for town in excluded:
        gaps.append(["NCalorificas", town, "an IDAE station of the town", "left out of its zone's mean"])

    os.makedirs(target, exist_ok=True)
    for name in sorted(tables):
        columns, rows = tables[name]
        print("%s: %d rows" % (name, write_table(target, name, columns, rows)))
    write_table(target, "gaps", ["Tabla", "Clave", "Falta", "Metode"], gaps)
    print("gaps: %d" % len(gaps))
    for caption in sorted(methods):
        if methods[caption] not in ("sunshine",):
            print("radiation of %s: %s" % (caption, methods[caption]))
    for caption in SUBSTITUTED_WHOLLY + SUBSTITUTED_SUMMER:
        print("%s: %s" % (caption, climates[caption].note))
    for zone, t in sorted(outside.items()):
        print("heating zone %d: outside %.2f C" % (zone, t))
    for name, (coefficients, _) in sorted(fits.items()):
        print("fit %s: %s" % (name, ", ".join("%.4f" % c for c in coefficients)))
    print("mains-water offset %.2f K" % offset)
    for name, e in sorted(method_errors(src, climates, fits, offset).items()):
        if name == "ZonaClimatica":
            print("error %s: %d zones, %d letters, %d digits equal of %d" % ((name,) + e[:4]))
        else:
            print("error %s: rms %.2f, largest %.2f, mean %+.2f over %d (%s)" % ((name,) + e))
    for caption in (CAPTIONS[i] for i in range(60, 78)):
        d = portugal[caption]
        print("%s: %s, %.1f C, %.1f K, %.0f %%, water %.1f, horizontal %.1f (%s)"
              % (caption, d.zone, d.dry, d.range_, d.humidity, sum(d.water) / 12,
                 year_mean_day(d.horizontal), d.radiation_method))
        if hasattr(d, "neighbours"):
            t = [(a + b) / 2 for a, b in zip(d.tmax, d.tmin)]
            print("  from %s: January %.1f, August %.1f C" % (", ".join(d.neighbours), t[0], t[7]))


def main():
    args = sys.argv[1:]
    default_source = os.path.join(REPO, "data", "reference", "sources")
    if args[:1] == ["--check"]:
        failures = check(Sources(args[1] if len(args) > 1 else default_source))
        for f in failures:
            print(f)
        sys.exit(1 if failures else 0)
    source = args[0] if args else default_source
    target = args[1] if len(args) > 1 else os.path.join(REPO, "data", "reference")
    build(source, target)


if __name__ == "__main__":
    main()
