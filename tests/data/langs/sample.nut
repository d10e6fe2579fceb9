// Squirrel sample
function sum(a, b)
{
    local total = a + b;
    return total;
}
print(sum(1, 2));
