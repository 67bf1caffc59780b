// The peer of the state file tests: the classic .NET binary formatter (Mono) writing and reading
// the same two classes as the game.
//
//   peer.exe write TEXT OUT [--distinct-strings]   build a record from its text form, serialize it to OUT
//   peer.exe read FILE                             deserialize FILE, print the record's text form
//   peer.exe benchfile SIZE ALLOBJECTS OUT         serialize the benchmark record of that size to OUT
//   peer.exe bench                                 time serializing and deserializing the benchmark records
//
// Text form, one line per member in declaration order: the member name, then for an array its
// length and entries ("null" instead of the length for a null array). Floats are their bits as
// 8 hex digits, booleans 0/1, strings "null" or "b64:" + the base64 of their UTF-8 bytes,
// structure entries childIndex/parentIndex.
//
// Build defines: CLASS_FORM makes serializationInfo a class instead of a struct; OTHER_LIBRARY
// gives the assembly another version (its name comes from the output file).

using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

#if OTHER_LIBRARY
[assembly: AssemblyVersion("2.5.0.0")]
#else
[assembly: AssemblyVersion("1.0.0.0")]
#endif

[Serializable]
#if CLASS_FORM
public class serializationInfo
#else
public struct serializationInfo
#endif
{
    public int childIndex;
    public int parentIndex;
}

[Serializable]
public class MyLevelData
{
    public float[] arrayOfPositionsX;
    public float[] arrayOfPositionsY;
    public float[] arrayOfPositionsZ;
    public float[] arrayOfLocalScaleX;
    public int[] arrayOfBaseSortingOrder;
    public string[] arrayOfSortingLayerName;
    public bool[] arrayOfIsAllowToDrag;
    public bool[] arrayOfActiveStatus;
    public int[] arrayOfGeneratorObjectUsed;
    public bool[] arrayOfSwitcherObjectsUsed;
    public int[] arrayOfStateChangerObjectsUsed;
    public serializationInfo[] arrayOfStructure;
    public float CameraX;

    public MyLevelData(int size, int allObjectSize, int generatorSize, int switcherSize, int StateChangerSize)
    {
        arrayOfPositionsX = new float[size];
        arrayOfPositionsY = new float[size];
        arrayOfPositionsZ = new float[size];
        arrayOfLocalScaleX = new float[size];
        arrayOfBaseSortingOrder = new int[size];
        arrayOfSortingLayerName = new string[size];
        arrayOfIsAllowToDrag = new bool[size];
        arrayOfActiveStatus = new bool[size];
        arrayOfGeneratorObjectUsed = new int[generatorSize];
        arrayOfSwitcherObjectsUsed = new bool[switcherSize];
        arrayOfStateChangerObjectsUsed = new int[StateChangerSize];
        arrayOfStructure = new serializationInfo[allObjectSize];
        CameraX = 0;
    }
}

// Binds the two classes by name whatever library a stream names.
class ByNameBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        switch (typeName)
        {
            case "MyLevelData": return typeof(MyLevelData);
            case "serializationInfo": return typeof(serializationInfo);
            case "serializationInfo[]": return typeof(serializationInfo[]);
            default: return null;
        }
    }
}

static class TextForm
{
    static string Bits(float value)
    {
        return BitConverter.ToUInt32(BitConverter.GetBytes(value), 0).ToString("x8");
    }

    static float Single(string bits)
    {
        uint raw = uint.Parse(bits, NumberStyles.HexNumber, CultureInfo.InvariantCulture);
        return BitConverter.ToSingle(BitConverter.GetBytes(raw), 0);
    }

    static void Line<T>(StringBuilder text, string name, T[] values, Func<T, string> format)
    {
        text.Append(name);
        if (values == null)
        {
            text.Append(" null\n");
            return;
        }
        text.Append(' ').Append(values.Length.ToString(CultureInfo.InvariantCulture));
        foreach (T value in values)
        {
            text.Append(' ').Append(format(value));
        }
        text.Append('\n');
    }

    public static string Write(MyLevelData r)
    {
        var text = new StringBuilder();
        Func<int, string> integer = v => v.ToString(CultureInfo.InvariantCulture);
        Func<bool, string> boolean = v => v ? "1" : "0";
        Line(text, "arrayOfPositionsX", r.arrayOfPositionsX, Bits);
        Line(text, "arrayOfPositionsY", r.arrayOfPositionsY, Bits);
        Line(text, "arrayOfPositionsZ", r.arrayOfPositionsZ, Bits);
        Line(text, "arrayOfLocalScaleX", r.arrayOfLocalScaleX, Bits);
        Line(text, "arrayOfBaseSortingOrder", r.arrayOfBaseSortingOrder, integer);
        Line(text, "arrayOfSortingLayerName", r.arrayOfSortingLayerName,
             s => s == null ? "null" : "b64:" + Convert.ToBase64String(Encoding.UTF8.GetBytes(s)));
        Line(text, "arrayOfIsAllowToDrag", r.arrayOfIsAllowToDrag, boolean);
        Line(text, "arrayOfActiveStatus", r.arrayOfActiveStatus, boolean);
        Line(text, "arrayOfGeneratorObjectUsed", r.arrayOfGeneratorObjectUsed, integer);
        Line(text, "arrayOfSwitcherObjectsUsed", r.arrayOfSwitcherObjectsUsed, boolean);
        Line(text, "arrayOfStateChangerObjectsUsed", r.arrayOfStateChangerObjectsUsed, integer);
        Line(text, "arrayOfStructure", r.arrayOfStructure,
             e => integer(e.childIndex) + "/" + integer(e.parentIndex));
        text.Append("CameraX ").Append(Bits(r.CameraX)).Append('\n');
        return text.ToString();
    }

    static T[] Values<T>(Dictionary<string, string[]> lines, string name, Func<string, T> parse)
    {
        string[] tokens = lines[name];
        if (tokens[0] == "null")
        {
            return null;
        }
        int length = int.Parse(tokens[0], CultureInfo.InvariantCulture);
        var values = new T[length];
        for (int i = 0; i < length; ++i)
        {
            values[i] = parse(tokens[i + 1]);
        }
        return values;
    }

    // distinctStrings: every string entry its own instance; otherwise equal texts share one.
    public static MyLevelData Read(string content, bool distinctStrings)
    {
        var lines = new Dictionary<string, string[]>();
        foreach (string line in content.Split(new[] { '\n' }, StringSplitOptions.RemoveEmptyEntries))
        {
            string[] parts = line.Split(' ');
            var tokens = new string[parts.Length - 1];
            Array.Copy(parts, 1, tokens, 0, tokens.Length);
            lines[parts[0]] = tokens;
        }
        Func<string, int> integer = s => int.Parse(s, CultureInfo.InvariantCulture);
        Func<string, bool> boolean = s => s == "1";
        var shared = new Dictionary<string, string>();
        Func<string, string> text = s =>
        {
            if (s == "null") return null;
            string decoded = Encoding.UTF8.GetString(Convert.FromBase64String(s.Substring(4)));
            if (distinctStrings) return new string(decoded.ToCharArray());
            string instance;
            if (!shared.TryGetValue(decoded, out instance)) shared[decoded] = instance = decoded;
            return instance;
        };
        var r = new MyLevelData(0, 0, 0, 0, 0);
        r.arrayOfPositionsX = Values(lines, "arrayOfPositionsX", Single);
        r.arrayOfPositionsY = Values(lines, "arrayOfPositionsY", Single);
        r.arrayOfPositionsZ = Values(lines, "arrayOfPositionsZ", Single);
        r.arrayOfLocalScaleX = Values(lines, "arrayOfLocalScaleX", Single);
        r.arrayOfBaseSortingOrder = Values(lines, "arrayOfBaseSortingOrder", integer);
        r.arrayOfSortingLayerName = Values(lines, "arrayOfSortingLayerName", text);
        r.arrayOfIsAllowToDrag = Values(lines, "arrayOfIsAllowToDrag", boolean);
        r.arrayOfActiveStatus = Values(lines, "arrayOfActiveStatus", boolean);
        r.arrayOfGeneratorObjectUsed = Values(lines, "arrayOfGeneratorObjectUsed", integer);
        r.arrayOfSwitcherObjectsUsed = Values(lines, "arrayOfSwitcherObjectsUsed", boolean);
        r.arrayOfStateChangerObjectsUsed = Values(lines, "arrayOfStateChangerObjectsUsed", integer);
        r.arrayOfStructure = Values(lines, "arrayOfStructure", s =>
        {
            string[] pair = s.Split('/');
            var entry = new serializationInfo();
            entry.childIndex = integer(pair[0]);
            entry.parentIndex = integer(pair[1]);
            return entry;
        });
        r.CameraX = Single(lines["CameraX"][0]);
        return r;
    }
}

static class Bench
{
    static readonly string[] Layers = { "Default", "Character_Layer", "Drag", "Drag_Layer" };

    // The same record as the C++ benchmark builds.
    public static MyLevelData Record(int size, int allObjectSize)
    {
        int others = size / 50;
        var r = new MyLevelData(size, allObjectSize, others, others, others);
        for (int i = 0; i < size; ++i)
        {
            r.arrayOfPositionsX[i] = i * 0.25f;
            r.arrayOfPositionsY[i] = -i * 0.125f;
            r.arrayOfPositionsZ[i] = 0f;
            r.arrayOfLocalScaleX[i] = 1f + (i % 5) * 0.25f;
            r.arrayOfBaseSortingOrder[i] = i % 300;
            r.arrayOfSortingLayerName[i] = Layers[i % 4];
            r.arrayOfIsAllowToDrag[i] = i % 3 != 0;
            r.arrayOfActiveStatus[i] = i % 7 != 0;
        }
        for (int j = 0; j < others; ++j)
        {
            r.arrayOfGeneratorObjectUsed[j] = j % 4;
            r.arrayOfSwitcherObjectsUsed[j] = j % 2 == 0;
            r.arrayOfStateChangerObjectsUsed[j] = j % 3;
        }
        for (int k = 0; k < allObjectSize; ++k)
        {
            var entry = new serializationInfo();
            entry.childIndex = k;
            entry.parentIndex = k % 3 == 0 ? -1 : k / 2;
            r.arrayOfStructure[k] = entry;
        }
        r.CameraX = 3.5f;
        return r;
    }

    static double Median(List<double> samples)
    {
        samples.Sort();
        int n = samples.Count;
        return n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    }

    // Median time of one call in microseconds, from 15 samples of at least 50 ms each.
    static double Time(Action action)
    {
        for (int i = 0; i < 20; ++i) action();
        int iterations = 1;
        var watch = new Stopwatch();
        while (true)
        {
            watch.Restart();
            for (int i = 0; i < iterations; ++i) action();
            if (watch.Elapsed.TotalMilliseconds >= 50) break;
            iterations *= 2;
        }
        var samples = new List<double>();
        for (int s = 0; s < 15; ++s)
        {
            watch.Restart();
            for (int i = 0; i < iterations; ++i) action();
            samples.Add(watch.Elapsed.TotalMilliseconds * 1000.0 / iterations);
        }
        return Median(samples);
    }

    public static void Run()
    {
        int[][] sizes = { new[] { 1000, 1500 }, new[] { 10000, 15000 } };
        foreach (int[] size in sizes)
        {
            MyLevelData record = Record(size[0], size[1]);
            var formatter = new BinaryFormatter();
            var stream = new MemoryStream();
            formatter.Serialize(stream, record);
            byte[] bytes = stream.ToArray();
            double write = Time(() =>
            {
                var output = new MemoryStream();
                formatter.Serialize(output, record);
            });
            double read = Time(() =>
            {
                formatter.Deserialize(new MemoryStream(bytes));
            });
            Console.WriteLine(string.Format(CultureInfo.InvariantCulture,
                "objects={0} structure={1} bytes={2} write_median_us={3:F1} read_median_us={4:F1}",
                size[0], size[1], bytes.Length, write, read));
        }
    }
}

static class Program
{
    static int Main(string[] args)
    {
        try
        {
            if (args.Length >= 3 && args[0] == "write")
            {
                bool distinct = args.Length > 3 && args[3] == "--distinct-strings";
                MyLevelData record = TextForm.Read(File.ReadAllText(args[1]), distinct);
                using (var file = File.Create(args[2])) new BinaryFormatter().Serialize(file, record);
                return 0;
            }
            if (args.Length == 2 && args[0] == "read")
            {
                var formatter = new BinaryFormatter();
                formatter.Binder = new ByNameBinder();
                object root;
                using (var file = File.OpenRead(args[1])) root = formatter.Deserialize(file);
                Console.Write(TextForm.Write((MyLevelData)root));
                return 0;
            }
            if (args.Length == 4 && args[0] == "benchfile")
            {
                MyLevelData record = Bench.Record(int.Parse(args[1]), int.Parse(args[2]));
                using (var file = File.Create(args[3])) new BinaryFormatter().Serialize(file, record);
                return 0;
            }
            if (args.Length == 1 && args[0] == "bench")
            {
                Bench.Run();
                return 0;
            }
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
        Console.Error.WriteLine("usage: peer.exe write TEXT OUT [--distinct-strings] | read FILE | benchfile SIZE ALLOBJECTS OUT | bench");
        return 2;
    }
}
